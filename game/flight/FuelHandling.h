#pragma once
// A fuel gauge that steps through a list of pictures on one image. Nothing in the game fills the
// list or steps it; a gauge built on it supplies `sprites` and `itself` and calls Change.
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class Image;
class Slider;

class FuelHandling : public Behaviour {
  public:
    static void registerType();

    /// The slider of the object named "throtle Slider".
    Ref<Slider> image;
    /// Picture names, shown on `itself` one after the other.
    static inline std::vector<std::string> sprites;
    /// Index of the picture shown.
    static inline int sp = 0;
    float time = 100;
    int last = 100;
    static inline Ref<Image> itself;

    void start() override;
    /// Shows the next picture; past the end of the list the image keeps its last one.
    static void Change();

  private:
    static void showCurrent();
};

}  // namespace sky
