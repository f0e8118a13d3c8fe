/*
 * Converts a picture between its scene-file JSON and the struct. Decoding returns an empty string
 * on success or an error message, and touches the output only after every check has passed.
 */
#include "game/flight/GuiPicture.h"

namespace sky {

namespace {

std::string decodeSide(const Json& j, const char* key, int& out) {
    if (!j.contains(key)) {
        out = 0;
        return {};
    }
    const Json& v = j[key];
    // The type test comes first because the reads need an integer. Reading as long long keeps a
    // value such as 4294967297 from wrapping into range before it is compared.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 65536)
        return std::string("\"") + key + "\" of a picture must be a whole number of pixels from 0 to 65536";
    out = v.get<int>();
    return {};
}

}  // namespace

std::string decodeValue(const Json& j, GuiPicture& out, DecodeContext&) {
    if (j.is_string()) {
        out = {j.get<std::string>(), 0, 0};
        return {};
    }
    if (!j.is_object()) return "expected a picture: a texture path or {\"texture\", \"width\", \"height\"}";
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "texture" && it.key() != "width" && it.key() != "height")
            return "unknown key \"" + it.key() + "\" in a picture";
    if (!j.contains("texture") || !j["texture"].is_string()) return "a picture needs a \"texture\" path";
    GuiPicture picture;
    picture.texture = j["texture"].get<std::string>();
    if (std::string err = decodeSide(j, "width", picture.width); !err.empty()) return err;
    if (std::string err = decodeSide(j, "height", picture.height); !err.empty()) return err;
    out = std::move(picture);
    return {};
}

Json encodeValue(const GuiPicture& picture) {
    // One known side is enough for the object form: 256 × 0 written as a bare path would lose its
    // width.
    if (picture.width == 0 && picture.height == 0) return picture.texture;
    return Json{{"texture", picture.texture}, {"width", picture.width}, {"height", picture.height}};
}

}  // namespace sky
