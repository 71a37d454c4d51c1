/*
 * Copies a log page's text and font size to a label when the page's revision has changed, and
 * passes share clicks to the page.
 */
#include "ui/console/UiConsoleTabLogs.h"

namespace tapcast::ui {

using namespace platform::scene;

void UiConsoleTabLogs::Bind(plix::PlixConsoleTabLogs& page) {
    page_ = &page;
    shownRevision_ = page.Revision() - 1;  // the first Refresh copies
    if (Button* share = share_.Get()) {
        share->OnClick().RemoveAllListeners();
        share->OnClick().AddListener([this] {
            if (page_ != nullptr) page_->Share();
        });
    }
}

void UiConsoleTabLogs::Refresh() {
    if (page_ == nullptr || page_->Revision() == shownRevision_) return;
    shownRevision_ = page_->Revision();
    if (Label* label = label_.Get()) {
        label->SetFontSize(page_->FontSize());
        label->SetText(page_->Text());
    }
}

void UiConsoleTabLogs::OnDestroy() {
    // The click handler captures this component, so it is removed before the component goes; the
    // button may live longer.
    if (Button* share = share_.Get()) share->OnClick().RemoveAllListeners();
    page_ = nullptr;
}

}  // namespace tapcast::ui
