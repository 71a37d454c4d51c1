#include "ui/states/EmptyStateElement.h"

namespace tapcast::ui {

EmptyStateElement& EmptyStateElement::Element() {
    // Never on an object; made on first request, after the object table it registers in, so
    // it goes before that table at exit.
    static EmptyStateElement element;
    return element;
}

}  // namespace tapcast::ui
