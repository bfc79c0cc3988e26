#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's layers as folders, and what each may include: the layers below it, and the parts of
// Qt and SDL it is built against. The libraries link the same way; these rules also catch an
// include that would compile because every folder is on the include path.
namespace tamri::layers {

struct Layer {
    std::string_view folder;
    std::vector<std::string_view> mayInclude; // project folders, its own among them
    std::vector<std::string_view> qtModules;  // "QtCore", "QtGui", ...
    bool sdl = false;
};

// Every layer, lowest first.
const std::vector<Layer>& projectLayers();
// The layer a file at `relativePath` (from the project's root) belongs to; null for tests,
// benchmarks, tools and everything else that is not a layer.
const Layer* layerOf(const std::filesystem::path& relativePath);
// Top-level folders with sources that are no layer, and need not follow the rules.
const std::vector<std::string_view>& foldersOutsideLayers();

struct Include {
    int line = 0;
    std::string header; // as written between the quotes or the angle brackets
    bool angled = false;
};

// The #include lines of a source text.
std::vector<Include> includesOf(std::string_view text);

// The Qt module a header belongs to ("QtWidgets" for <QWidget>), "Qt" for one that looks like
// Qt's but is not found, empty for a header that is not Qt's.
using QtModuleOf = std::function<std::string(std::string_view header)>;
// Finds the module in the folders of an installed Qt's headers.
QtModuleOf installedQtModules(std::filesystem::path qtHeaders);

// Why `include` breaks the rules of `layer`; empty when it keeps them.
std::string breach(const Layer& layer, const Include& include, const QtModuleOf& qtModuleOf);

} // namespace tamri::layers
