#pragma once
// Which behaviour classes the shipped content places: a class no scene of the build list reaches is
// built and tested but never met by a player.
#include <string>
#include <vector>

namespace sky {

/// The classes of `classes` that no component of the `scenes` files uses, nor of the parts they
/// reach: a text "prefabs/….json" anywhere in a file (a placement or a field naming a part to
/// spawn) counts as reached. Unreadable files are left to the scene load to report.
std::vector<std::string> classesNotPlaced(const std::vector<std::string>& scenes,
                                          const std::vector<std::string>& classes);

/// One problem line per game behaviour the build list does not place, less the written exceptions.
std::vector<std::string> unplacedClassProblems(const std::vector<std::string>& scenes);

}  // namespace sky
