/*
 * Bridges the program's byte strings and Qt. Text goes through the Windows-1252 table one byte or
 * one UTF-16 unit at a time, and paths go through Qt's file-name encoding. Each message box
 * converts its text that way and is titled with the application name.
 */
#include "app/widgets/qt_messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

#include "common/windows_1252.h"

namespace kestro {

QString FromLatin(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) {
    // Each byte maps to one code point, so the result has as many characters as the text has
    // bytes.
    out += QChar(static_cast<char16_t>(CodePointOfWindows1252(static_cast<unsigned char>(c))));
  }
  return out;
}

std::string ToLatin(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    // A character the code page lacks (a half of a surrogate pair too) becomes "?".
    out += static_cast<char>(Windows1252ByteOf(c.unicode()).value_or('?'));
  }
  return out;
}

QString FromPathBytes(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToPathBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

void MarkAsPathBox(QWidget& edit) {
  // A dynamic property on the widget itself, so the mark lives as long as the widget; IsPathBox
  // reads false for any widget never marked.
  edit.setProperty("kestroPathBox", true);
}

bool IsPathBox(const QWidget& edit) {
  return edit.property("kestroPathBox").toBool();
}

namespace {
QString Title() {
  return QCoreApplication::applicationName();
}
}  // namespace

void QtMessages::Information(const std::string& text) {
  QMessageBox::information(parent_, Title(), FromLatin(text));
}

void QtMessages::Warning(const std::string& text) {
  QMessageBox::warning(parent_, Title(), FromLatin(text));
}

void QtMessages::Error(const std::string& text) {
  QMessageBox::critical(parent_, Title(), FromLatin(text));
}

bool QtMessages::ConfirmOkCancel(const std::string& text) {
  // Any result but OK gives false; OK is the default button, so Enter confirms.
  return QMessageBox::question(parent_, Title(), FromLatin(text),
                               QMessageBox::Ok | QMessageBox::Cancel,
                               QMessageBox::Ok) == QMessageBox::Ok;
}

bool QtMessages::ConfirmYesNo(const std::string& text) {
  return QMessageBox::question(parent_, Title(), FromLatin(text),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace kestro
