#include "app/widgets/form_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "app/widgets/qt_messages.h"
#include "common/ascii_case.h"
#include "common/data_error.h"
#include "common/number_parse.h"
#include "common/profile_file.h"

namespace kestro {
namespace {

[[nodiscard]] bool IsControl(const QWidget& widget) noexcept {
  return qobject_cast<const QSpinBox*>(&widget) != nullptr ||
         qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QComboBox*>(&widget) != nullptr ||
         qobject_cast<const QCheckBox*>(&widget) != nullptr ||
         qobject_cast<const QRadioButton*>(&widget) != nullptr ||
         qobject_cast<const QListWidget*>(&widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(&widget) != nullptr;
}

// Containers (group boxes, tab pages, Qt's own scroll-area viewports) are searched; a control's
// inner widgets (the line edit of a spin box or an editable combo box) are not, and neither are
// child windows, which keep their own state.
void CollectControls(const QObject& parent, std::vector<QPointer<QWidget>>& controls) {
  for (QObject* child : parent.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isWindow()) continue;
    if (!IsControl(*widget)) {
      CollectControls(*widget, controls);
      continue;
    }
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    controls.emplace_back(widget);
  }
}

std::vector<QPointer<QWidget>> Controls(const QWidget& window, FormStateRules rules) {
  std::vector<QPointer<QWidget>> controls;
  CollectControls(window, controls);
  if (rules == FormStateRules::ChartCalibration) {
    std::erase_if(controls, [](const QPointer<QWidget>& control) {
      return control->property("tag").toInt() < 0;
    });
  }
  return controls;
}

// Qt gives every list item the user-checkable flag; only an item with a check state shows a box.
[[nodiscard]] bool IsCheckItem(const QListWidgetItem& item) {
  return item.data(Qt::CheckStateRole).isValid();
}

// A memo's lines as the file keeps them: an empty memo has none, otherwise every line break
// starts a line, so the text comes back exactly.
std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
  const QString text = memo.toPlainText();
  if (text.isEmpty()) return {};
  std::vector<std::string> lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(ToLatin(line));
  return lines;
}

// The control as a field holding what it shows now.
[[nodiscard]] FormField FieldOf(const QWidget& control) {
  FormField field;
  field.name = ToLatin(control.objectName());
  if (const auto* spin = qobject_cast<const QSpinBox*>(&control)) {
    field.kind = FieldKind::Integer;
    field.text = std::to_string(spin->value());
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
    field.kind = FieldKind::Text;
    field.text = IsPathBox(*edit) ? ToPathBytes(edit->text()) : ToLatin(edit->text());
  } else if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
    field.kind = FieldKind::Choice;
    field.text = ToLatin(combo->currentText());
  } else if (const auto* check = qobject_cast<const QCheckBox*>(&control)) {
    field.kind = FieldKind::Flag;
    field.text = check->isChecked() ? "1" : "0";
  } else if (const auto* radio = qobject_cast<const QRadioButton*>(&control)) {
    field.kind = FieldKind::Flag;
    field.text = radio->isChecked() ? "1" : "0";
  } else if (const auto* list = qobject_cast<const QListWidget*>(&control)) {
    field.kind = FieldKind::CheckList;
    for (int i = 0; i < list->count(); ++i) {
      const QListWidgetItem& item = *list->item(i);
      if (IsCheckItem(item)) {
        field.checks.emplace_back(ToLatin(item.text()), item.checkState() == Qt::Checked);
      }
    }
  } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&control)) {
    field.kind = FieldKind::Memo;
    field.lines = MemoLines(*memo);
  }
  return field;
}

// Shows the field in its control.
void ShowField(QWidget& control, const FormField& field) {
  if (auto* spin = qobject_cast<QSpinBox*>(&control)) {
    spin->setValue(ParseInt(field.text).value_or(spin->value()));
  } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
    const QString shown = IsPathBox(*edit) ? FromPathBytes(field.text) : FromLatin(field.text);
    if (edit->text() != shown) edit->setText(shown);
  } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
    int match = -1;
    for (int i = 0; i < combo->count() && match < 0; ++i) {
      if (SameTextFolded(ToLatin(combo->itemText(i)), field.text)) match = i;
    }
    combo->setCurrentIndex(match);
    if (match < 0 && combo->isEditable()) combo->clearEditText();
  } else if (auto* check = qobject_cast<QCheckBox*>(&control)) {
    check->setChecked(field.text == "1");
  } else if (auto* radio = qobject_cast<QRadioButton*>(&control)) {
    radio->setChecked(field.text == "1");
  } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
    std::size_t next = 0;
    for (int i = 0; i < list->count() && next < field.checks.size(); ++i) {
      QListWidgetItem& item = *list->item(i);
      if (!IsCheckItem(item)) continue;
      item.setCheckState(field.checks[next++].second ? Qt::Checked : Qt::Unchecked);
    }
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&control)) {
    QStringList lines;
    for (const std::string& line : field.lines) lines.append(FromLatin(line));
    memo->setPlainText(lines.join(QLatin1Char('\n')));
  }
}

}  // namespace

void LoadFormState(QWidget& window, const std::filesystem::path& iniPath, FormStateRules rules) {
  const std::string section = ToLatin(window.objectName());
  const ProfileFile file(iniPath);
  for (const QPointer<QWidget>& control : Controls(window, rules)) {
    // A slot reacting to an earlier control may have deleted a later one.
    if (!control) continue;
    const FormField shown = FieldOf(*control);
    FormField field = shown;
    LoadFormField(file, section, field, rules);
    // What the file leaves as shown is not set again, so a control keeps its own state.
    if (!(field == shown)) ShowField(*control, field);
  }
}

std::string SaveFormState(const QWidget& window, const std::filesystem::path& iniPath,
                          FormStateRules rules) {
  const std::string section = ToLatin(window.objectName());
  ProfileFile file(iniPath);
  for (const QPointer<QWidget>& control : Controls(window, rules)) {
    SaveFormField(file, section, FieldOf(*control));
  }
  return file.Save();
}

}  // namespace kestro
