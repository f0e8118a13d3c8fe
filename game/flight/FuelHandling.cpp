/*
 * Steps one image through a list of picture names, with list, index and image held class-wide so
 * that Change needs no instance.
 */
#include "game/flight/FuelHandling.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace sky {

void FuelHandling::registerType() {
    TypeRegistry::add<FuelHandling>("FuelHandling")
        .field("image", &FuelHandling::image)
        .staticField("sprites", &FuelHandling::sprites)
        .staticField("sp", &FuelHandling::sp)
        .field("time", &FuelHandling::time)
        .field("last", &FuelHandling::last)
        .staticField("itself", &FuelHandling::itself);
}

void FuelHandling::start() {
    GameObject* slider = GameObject::find("throtle Slider");
    image = slider ? slider->getComponent<Slider>() : nullptr;
    time = 100;
    last = 100;
    sp = 0;
    showCurrent();
}

void FuelHandling::Change() {
    // The index keeps counting past the end of the list, where showCurrent ignores it, until start
    // sets it back to 0.
    sp += 1;
    showCurrent();
}

void FuelHandling::showCurrent() {
    // The list is empty unless a gauge supplies it; an index outside it shows nothing new.
    if (!itself || sp < 0 || sp >= int(sprites.size())) return;
    itself->sprite = sprites[std::size_t(sp)];
}

}  // namespace sky
