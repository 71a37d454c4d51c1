/*
 * Shows one notification entry in a row of controls and sends edits back to it. Bind fills the
 * controls through setters that don't notify, so showing a value is not taken for an edit, and
 * adds listeners that call the entry. It clears no earlier listeners, so it should run once for a
 * row.
 */
#include "ui/console/UiConsoleNotificationRow.h"

#include "platform/scene/CloneMap.h"

namespace tapcast::ui {

using namespace platform::scene;

UiConsoleNotificationRow::UiConsoleNotificationRow(const Parts& parts)
    : id_(parts.id),
      index_(parts.index),
      activity_(parts.activity),
      trigger_(parts.trigger),
      priority_(parts.priority),
      priorityLabel_(parts.priorityLabel),
      text_(parts.text) {}

void UiConsoleNotificationRow::Bind(plix::PlixConsoleNotificationElement& row) {
    const auto& data = *row.Data();
    if (Label* l = id_.Get()) l->SetText(data.Id);
    if (Label* l = index_.Get()) l->SetText(row.IndexText());
    if (Toggle* t = activity_.Get()) {
        t->SetIsOnWithoutNotify(data.Activity);
        t->OnValueChanged().AddListener([&row](bool on) { row.OnActivityChanged(on); });
    }
    if (TextInput* input = trigger_.Get()) {
        input->SetTextWithoutNotify(row.TriggerText());
        Ref<TextInput> field(input);
        input->OnEndEdit().AddListener([&row, field](const std::string& text) {
            // The entry answers with the text to show, which replaces what was typed. The field is
            // held by handle, because it may be gone by then.
            const std::string shown = row.OnTriggerChanged(text);
            if (TextInput* f = field.Get()) f->SetTextWithoutNotify(shown);
        });
    }
    if (Slider* s = priority_.Get()) {
        // The range and step come before the value, so that a fraction such as 0.4 meets the
        // limits meant for it.
        s->SetRange(0, 1);
        s->SetWholeNumbers(false);
        s->SetValueWithoutNotify(row.SliderValue());
        Ref<Label> label(priorityLabel_);
        s->OnValueChanged().AddListener([&row, label](float value) {
            const std::string shown = row.OnSliderChanged(value);
            if (Label* l = label.Get()) l->SetText(shown);
        });
    }
    if (Label* l = priorityLabel_.Get()) l->SetText(row.PriorityText());
    if (TextInput* input = text_.Get()) {
        input->SetTextWithoutNotify(data.Text);
        input->OnValueChanged().AddListener([&row](const std::string& text) { row.OnTextChanged(text); });
    }
}

// Every reference has to be listed here, or a cloned row would go on using the template's control.
void UiConsoleNotificationRow::RemapReferences(const CloneMap& map) {
    map.Remap(id_);
    map.Remap(index_);
    map.Remap(activity_);
    map.Remap(trigger_);
    map.Remap(priority_);
    map.Remap(priorityLabel_);
    map.Remap(text_);
}

}  // namespace tapcast::ui
