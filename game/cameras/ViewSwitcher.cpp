#include "game/cameras/ViewSwitcher.h"

namespace sky {

void ViewSwitcher::registerType() {
    TypeRegistry::add<ViewSwitcher>("ViewSwitcher")
        .field("views", &ViewSwitcher::views)
        .field("current", &ViewSwitcher::current)
        .method("switchCamera", &ViewSwitcher::switchCamera);
}

void ViewSwitcher::start() {
    if (GameObject* main = GameObject::findWithTag("MainCamera"))
        chase_ = Ref<Camera>(main->getComponent<Camera>());
    // The chase camera is left as the level set it up (its opening shots switch it off and on).
    current = current >= 0 && current < int(views.size()) ? current : -1;
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i]) views[i]->setActive(int(i) == current);
    if (current >= 0 && chase_) chase_->setEnabled(false);
}

void ViewSwitcher::onEnable() {
    if (current >= 0 && chase_) chase_->setEnabled(false);
}

void ViewSwitcher::onDisable() {
    // An aircraft hidden or destroyed in another view must not leave the level without a camera.
    if (current >= 0 && chase_) chase_->setEnabled(true);
}

void ViewSwitcher::switchCamera() {
    if (!isActiveAndEnabled()) return;
    int next = current + 1;
    // A view that is gone is passed over.
    while (next < int(views.size()) && !views[std::size_t(next)]) ++next;
    show(next < int(views.size()) ? next : -1);
}

void ViewSwitcher::show(int index) {
    current = index >= 0 && index < int(views.size()) ? index : -1;
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i]) views[i]->setActive(int(i) == current);
    if (chase_) chase_->setEnabled(current < 0);
}

}  // namespace sky
