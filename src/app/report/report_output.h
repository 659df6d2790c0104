#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <memory>

#include "app/report/banded_report.h"

class QPdfWriter;
class QPrinter;
class QWidget;

namespace kestro::report {

// Where a report goes.
class ReportTarget {
 public:
  virtual ~ReportTarget() = default;
  // The device to paint on, with the report's paper and document name; nullptr when the user
  // cancelled.
  [[nodiscard]] virtual QPagedPaintDevice* Open(const ReportLayout& layout) = 0;
  // What a failure to paint names, as "cannot print to " + this.
  [[nodiscard]] virtual QString Describe() const = 0;
};

// The print dialog: the printer the user picks there, or a PDF file (its print-to-file choice,
// QPrinter::PdfFormat).
class PrintDialogTarget final : public ReportTarget {
 public:
  explicit PrintDialogTarget(QWidget* parent);
  ~PrintDialogTarget() override;
  [[nodiscard]] QPagedPaintDevice* Open(const ReportLayout& layout) override;
  [[nodiscard]] QString Describe() const override;

 private:
  QWidget* parent_;
  std::unique_ptr<QPrinter> printer_;
};

// A PDF file, written without asking.
class PdfFileTarget final : public ReportTarget {
 public:
  explicit PdfFileTarget(QString path);
  ~PdfFileTarget() override;
  [[nodiscard]] QPagedPaintDevice* Open(const ReportLayout& layout) override;
  [[nodiscard]] QString Describe() const override { return path_; }

 private:
  QString path_;
  std::unique_ptr<QPdfWriter> writer_;
};

// Refused: the report's data cannot be printed (said before anything was asked or read).
enum class PrintResult { Printed, Cancelled, Refused, Failed };
struct PrintOutcome {
  PrintResult result = PrintResult::Printed;
  QString message;  // why it was refused or failed
};

// Opens the target, then generates the report and paints every page as soon as it is laid out.
// Exceptions of the before-generate step pass through, with the painting ended.
[[nodiscard]] PrintOutcome PrintReport(ReportTarget& target, const ReportLayout& layout,
                                       int recordCount, const BeforeGenerate& before);

}  // namespace kestro::report
