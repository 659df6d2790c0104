/*
 * Opens a report's paint device and paints the generated pages on it. PrintDialogTarget makes a
 * high-resolution printer with the report's paper and name, then lets the user accept or cancel
 * the print dialog. PdfFileTarget makes a PDF writer for its path. PrintReport opens the target,
 * begins the painter, paints each page as it is laid out, and turns a failed begin or end into a
 * Failed outcome naming the target.
 */
#include "app/report/report_output.h"

#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "app/report/report_painter.h"

namespace kestro::report {
namespace {

// The resolution of every device a report is painted on; pictures are made in screen pixels
// (kScreenPixelsPerInch) whatever it is.
constexpr int kDeviceDotsPerInch = 1200;

}  // namespace

PrintDialogTarget::PrintDialogTarget(QWidget* parent) : parent_(parent) {}
PrintDialogTarget::~PrintDialogTarget() = default;

QPagedPaintDevice* PrintDialogTarget::Open(const ReportLayout& layout) {
  // A new printer on each Open replaces the previous one. It is owned here so it outlives painting
  // and Describe can still name it.
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setResolution(kDeviceDotsPerInch);
  printer_->setDocName(layout.documentName);
  SetUpPaper(*printer_, layout.paper);
  QPrintDialog dialog(printer_.get(), parent_);
  // On cancel the printer is kept but no device is returned.
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return printer_.get();
}

QString PrintDialogTarget::Describe() const {
  // With print to file chosen, the file name is what a failure names.
  if (printer_ && printer_->outputFormat() == QPrinter::PdfFormat) {
    return printer_->outputFileName();
  }
  // Empty before the first Open.
  return printer_ ? printer_->printerName() : QString();
}

PdfFileTarget::PdfFileTarget(QString path) : path_(std::move(path)) {}
PdfFileTarget::~PdfFileTarget() = default;

QPagedPaintDevice* PdfFileTarget::Open(const ReportLayout& layout) {
  writer_ = std::make_unique<QPdfWriter>(path_);
  writer_->setResolution(kDeviceDotsPerInch);
  writer_->setTitle(layout.documentName);
  writer_->setCreator(QStringLiteral("Kestro"));
  SetUpPaper(*writer_, layout.paper);
  return writer_.get();
}

PrintOutcome PrintReport(ReportTarget& target, const ReportLayout& layout, int recordCount,
                         const BeforeGenerate& before) {
  QPagedPaintDevice* device = target.Open(layout);
  // Cancelled carries no message.
  if (device == nullptr) return {PrintResult::Cancelled, {}};
  ReportPainter painter;
  if (!painter.Begin(*device, layout.paper)) {
    return {PrintResult::Failed, QStringLiteral("cannot print to ") + target.Describe()};
  }
  GenerateReport(layout, recordCount, before, [&](const Page& page) { painter.Paint(page); });
  if (!painter.End()) {
    return {PrintResult::Failed, QStringLiteral("cannot print to ") + target.Describe()};
  }
  // The default outcome is Printed with an empty message.
  return {};
}

}  // namespace kestro::report
