#include "tests/layers/LayerRules.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace tamri::layers {

const std::vector<Layer>& projectLayers()
{
    static const std::vector<Layer> layers = {
        {"puzzle", {"puzzle"}, {}, false},
        {"picture", {"puzzle", "picture"}, {}, false},
        {"resources", {"resources"}, {"QtCore", "QtGui"}, false},
        {"platform", {"puzzle", "picture", "resources", "platform"}, {"QtCore", "QtConcurrent", "QtDBus"}, true},
        {"opening", {"puzzle", "picture", "platform", "opening"}, {"QtCore", "QtGui", "QtConcurrent"}, false},
        {"ui",
         {"puzzle", "picture", "resources", "platform", "opening", "ui"},
         {"QtCore", "QtGui", "QtWidgets", "QtPrintSupport"},
         false},
        {"app",
         {"puzzle", "picture", "resources", "platform", "opening", "ui", "app"},
         {"QtCore", "QtGui", "QtWidgets", "QtPrintSupport", "QtConcurrent"},
         false},
    };
    return layers;
}

const std::vector<std::string_view>& foldersOutsideLayers()
{
    static const std::vector<std::string_view> folders = {"tests", "bench", "tools", "cmake"};
    return folders;
}

const Layer* layerOf(const std::filesystem::path& relativePath)
{
    if (relativePath.empty())
        return nullptr;
    const std::string top = relativePath.begin()->string();
    for (const Layer& layer : projectLayers())
        if (layer.folder == top)
            return &layer;
    return nullptr;
}

std::vector<Include> includesOf(std::string_view text)
{
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    int line = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++line;
        const std::string current(text.substr(start, end - start));
        std::smatch match;
        if (std::regex_search(current, match, directive))
            includes.push_back({line, match[2].str(), match[1].str() == "<"});
        start = end + 1;
    }
    return includes;
}

QtModuleOf installedQtModules(std::filesystem::path qtHeaders)
{
    return [qtHeaders = std::move(qtHeaders)](std::string_view header) -> std::string {
        const std::filesystem::path path(header);
        const std::string first = path.begin()->string();
        if (first.starts_with("Qt") && ++path.begin() != path.end())
            return first; // <QtConcurrent/QtConcurrentRun>
        std::error_code error;
        for (const auto& module : std::filesystem::directory_iterator(qtHeaders, error))
            if (std::filesystem::exists(module.path() / path, error))
                return module.path().filename().string();
        const bool looksLikeQt = header.size() > 1 && header[0] == 'Q' && (std::isupper(static_cast<unsigned char>(header[1])) || header[1] == 't');
        return looksLikeQt ? "Qt" : "";
    };
}

std::string breach(const Layer& layer, const Include& include, const QtModuleOf& qtModuleOf)
{
    const auto allowed = [](const std::vector<std::string_view>& list, std::string_view item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    const std::string where = std::string(layer.folder) + "/ may not include ";
    if (!include.angled) {
        const std::size_t slash = include.header.find('/');
        // A header beside the file, or one the build generates, such as BuildInfo.h.
        if (slash == std::string::npos)
            return {};
        const std::string folder = include.header.substr(0, slash);
        if (layerOf(folder) && !allowed(layer.mayInclude, folder))
            return where + folder + "/ (\"" + include.header + "\"): it is not a layer below";
        return {};
    }
    if (include.header.starts_with("SDL"))
        return layer.sdl ? std::string() : where + "SDL (<" + include.header + ">)";
    const std::string module = qtModuleOf(include.header);
    if (!module.empty() && !allowed(layer.qtModules, module))
        return where + module + " (<" + include.header + ">)";
    return {};
}

} // namespace tamri::layers
