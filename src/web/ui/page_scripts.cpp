/*
 * Supplies the scripts the web window runs in the page and decodes what the reading script
 * answers. ReadDocumentScript returns the body and every table as nested arrays; a cell is [text],
 * or [text, innerHTML] when its text is empty. DocumentFromAnswer rebuilds a PageDocument from
 * that JSON text, passing every string through PageText. SubmitSearchFormScript writes its value
 * into the script as a JSON array literal.
 */
#include "web/ui/page_scripts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/widgets/qt_messages.h"

namespace kestro {
namespace {

[[nodiscard]] std::string PageText(const QJsonValue& value) {
  // Each text goes through ToLatin and then FromBrowserText, so every PageDocument text gets CR LF
  // breaks and plain blanks.
  return FromBrowserText(ToLatin(value.toString()));
}

}  // namespace

QString ReadDocumentScript() {
  return QStringLiteral(R"((function () {
  var tables = document.getElementsByTagName('TABLE');
  var read = [];
  for (var t = 0; t < tables.length; ++t) {
    var rows = tables[t].rows;
    var table = [];
    for (var r = 0; r < rows.length; ++r) {
      var cells = rows[r].cells;
      var row = [];
      for (var c = 0; c < cells.length; ++c) {
        var text = cells[c].innerText || '';
        row.push(text === '' ? [text, cells[c].innerHTML] : [text]);
      }
      table.push(row);
    }
    read.push(table);
  }
  return JSON.stringify({body: document.body ? document.body.outerHTML : '', tables: read});
})())");
}

std::optional<PageDocument> DocumentFromAnswer(const QVariant& answer) {
  // Any answer that is not a string gives nothing.
  if (answer.typeId() != QMetaType::QString) return std::nullopt;
  const QJsonDocument json = QJsonDocument::fromJson(answer.toString().toUtf8());
  if (!json.isObject()) return std::nullopt;
  const QJsonObject object = json.object();
  PageDocument page;
  page.bodyHtml = PageText(object.value(QStringLiteral("body")));
  for (const QJsonValue& tableValue : object.value(QStringLiteral("tables")).toArray()) {
    PageTable& table = page.tables.emplace_back();
    for (const QJsonValue& rowValue : tableValue.toArray()) {
      PageRow& row = table.emplace_back();
      for (const QJsonValue& cellValue : rowValue.toArray()) {
        const QJsonArray cell = cellValue.toArray();
        // A cell sent with text only has no second element. at(1) then yields an undefined value,
        // whose string is empty, so html stays empty.
        row.push_back(PageCell{PageText(cell.at(0)), PageText(cell.at(1))});
      }
    }
  }
  return page;
}

QString SubmitSearchFormScript(const QString& value) {
  const QString arguments =
      QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
  return QStringLiteral(R"((function (args) {
  var form = document.forms[0];
  if (!form) return false;
  var field = form.elements.namedItem('s');
  if (field && !field.tagName && field.length) field = field[0];
  if (!field || ['INPUT', 'SELECT', 'TEXTAREA'].indexOf(field.tagName) < 0) return false;
  field.value = args[0];
  HTMLFormElement.prototype.submit.call(form);
  return true;
})(%1))")
      .arg(arguments);
}

}  // namespace kestro
