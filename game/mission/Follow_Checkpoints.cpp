#include "game/mission/Follow_Checkpoints.h"

#include <fmt/format.h>

namespace sky {

namespace {
constexpr const char* kLabelObject = "Points";
constexpr int kLastChainedItem = 10;
}  // namespace

void Follow_Checkpoints::registerType() {
    TypeRegistry::add<Follow_Checkpoints>("Follow_Checkpoints")
        .field("checkpoints", &Follow_Checkpoints::checkpoints)
        .staticField("Chk_instance", &Follow_Checkpoints::Chk_instance)
        .field("value", &Follow_Checkpoints::value)
        .field("point", &Follow_Checkpoints::point)
        .method("activate_checkpoint", &Follow_Checkpoints::activate_checkpoint);
}

void Follow_Checkpoints::start() {
    Chk_instance = this;
    findLabel();
}

// The label is found by name at the start, hidden or not (the HUD that holds it is usually hidden
// during the opening), and again on a collection if it has gone; it is written while hidden too, so
// it reads right whenever it shows, without a lookup by name in every frame.
void Follow_Checkpoints::findLabel() {
    if (!point) {
        point = GameObject::find(kLabelObject);
        if (!point)
            for (const auto& o : Runtime::objects())
                if (o->name() == kLabelObject && !o->destroyRequested()) {
                    point = o.get();
                    break;
                }
    }
    GameObject* p = point.get();
    label_ = p ? p->getComponent<Text>() : nullptr;
    shownValue_ = -1;
}

void Follow_Checkpoints::update() {
    Text* text = label_.get();
    if (!text) return;
    const int total = int(checkpoints.size());
    if (value == shownValue_ && total == shownTotal_) return;
    char buffer[32];
    const auto end = fmt::format_to_n(buffer, sizeof buffer, "{}/{}", value, total);
    text->text.assign(buffer, end.out);
    shownValue_ = value;
    shownTotal_ = total;
}

bool Follow_Checkpoints::showItem(int k) {
    if (k < 0 || k >= int(checkpoints.size())) return false;
    GameObject* item = checkpoints[std::size_t(k)].get();
    if (!item || item->activeSelf()) return false;
    item->setActive(true);
    return true;
}

void Follow_Checkpoints::activate_checkpoint(int j) {
    ++value;
    if (j == 0 || j == 1) {
        if (!showItem(j + 1)) showItem(j + 2);
    } else if (j >= 2 && j <= kLastChainedItem) {
        showItem(j + 1);
    }
    findLabel();
}

}  // namespace sky
