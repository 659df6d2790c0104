#pragma once

#include <QWidget>

#include "common/user_messages.h"

namespace kestro {

// Message boxes with one OK button (information, warning, error icon) and the OK/Cancel and
// Yes/No questions, shown over the given parent window. Texts are Windows-1252 bytes.
class QtMessages : public UserMessages {
 public:
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void Information(const std::string& text) override;
  void Warning(const std::string& text) override;
  void Error(const std::string& text) override;
  [[nodiscard]] bool ConfirmOkCancel(const std::string& text) override;
  [[nodiscard]] bool ConfirmYesNo(const std::string& text) override;

 private:
  QWidget* parent_;
};

// Windows-1252 bytes of the data files to and from Qt's text.
[[nodiscard]] QString FromLatin(const std::string& text);
[[nodiscard]] std::string ToLatin(const QString& text);

// A file or folder name as the file system keeps it (UTF-8 here), to and from Qt's text. The data
// files' code page would turn "/home/josé/" into a folder that does not exist.
[[nodiscard]] QString FromPathBytes(const std::string& path);
[[nodiscard]] std::string ToPathBytes(const QString& path);

// A line edit that holds a path: the window-state persistence stores it in the file system's
// encoding rather than the code page.
void MarkAsPathBox(QWidget& edit);
[[nodiscard]] bool IsPathBox(const QWidget& edit);

}  // namespace kestro
