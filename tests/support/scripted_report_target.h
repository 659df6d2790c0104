#pragma once

// The print dialog in tests: cancelled (no file given), or answered with a PDF file.
#include <QPdfWriter>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/report/report_output.h"
#include "app/report/report_painter.h"

namespace kestro::testing {

class ScriptedTarget : public report::ReportTarget {
 public:
  explicit ScriptedTarget(std::filesystem::path pdf = {}) : pdf_(std::move(pdf)) {}
  QPagedPaintDevice* Open(const report::ReportLayout& layout) override {
    ++opened;
    if (onOpen) onOpen();
    if (pdf_.empty()) return nullptr;
    writer_ = std::make_unique<QPdfWriter>(QString::fromStdString(pdf_.string()));
    report::SetUpPaper(*writer_, layout.paper);
    return writer_.get();
  }
  [[nodiscard]] QString Describe() const override { return {}; }

  int opened = 0;
  std::function<void()> onOpen;  // runs while the dialog would be open

 private:
  std::filesystem::path pdf_;
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace kestro::testing
