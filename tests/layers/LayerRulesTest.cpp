// The layers the build is made of: each folder includes only the layers below it, and Qt and SDL
// only where its library is built against them.
#include "tests/layers/LayerRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace tamri::layers {
namespace {

namespace fs = std::filesystem;

const Layer& layer(std::string_view folder)
{
    const Layer* found = layerOf(fs::path(folder));
    if (!found)
        throw std::invalid_argument("no such layer");
    return *found;
}

std::string fakeQtModule(std::string_view header)
{
    static const std::map<std::string, std::string, std::less<>> modules = {
        {"QString", "QtCore"}, {"QImage", "QtGui"}, {"QWidget", "QtWidgets"}, {"QPrinter", "QtPrintSupport"}};
    const auto found = modules.find(header);
    if (found != modules.end())
        return found->second;
    return header.starts_with("Qt") ? std::string(header.substr(0, header.find('/'))) : std::string();
}

TEST(LayerRules, EachLayerTakesOnlyTheLayersBelowItAndItsPartsOfQtAndSdl)
{
    const struct {
        const char* layer;
        const char* line;
        bool allowed;
    } cases[] = {
        {"puzzle", "#include \"puzzle/Geometry.h\"", true},
        {"puzzle", "#include \"picture/Fit.h\"", false},
        {"puzzle", "#include <QString>", false},
        {"puzzle", "#include <vector>", true},
        {"puzzle", "#include \"BuildInfo.h\"", true},
        {"picture", "#include \"puzzle/Colour.h\"", true},
        {"picture", "#include \"platform/FileContent.h\"", false},
        {"picture", "#include <QImage>", false},
        {"platform", "#include <SDL.h>", true},
        {"platform", "#include <QImage>", false},
        {"platform", "#include \"opening/OpenCommand.h\"", false},
        {"opening", "#include \"platform/FileContent.h\"", true},
        {"opening", "#include <QImage>", true},
        {"opening", "#include <QtConcurrent/QtConcurrentRun>", true},
        {"opening", "#include <QWidget>", false},
        {"opening", "#include \"ui/Canvas.h\"", false},
        {"ui", "#include \"opening/OpenCommand.h\"", true},
        {"ui", "#include <QPrinter>", true},
        {"ui", "#include \"app/CMainFrame.h\"", false},
        {"ui", "#include <SDL.h>", false},
        {"app", "#include \"ui/CTAMRIView.h\"", true},
        {"app", "  #  include <QtConcurrent/QtConcurrentRun>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + ": " + c.line);
        const std::vector<Include> includes = includesOf(c.line);
        ASSERT_EQ(includes.size(), 1u);
        EXPECT_EQ(breach(layer(c.layer), includes.front(), fakeQtModule).empty(), c.allowed);
    }
}

TEST(LayerRules, IncludesAreReadFromDirectivesOnly)
{
    const std::vector<Include> includes = includesOf("// #include \"app/Nothing.h\" in a comment\n"
                                                     "#include \"puzzle/Input.h\"\n"
                                                     "const char* text = \"#include <QWidget>\";\n"
                                                     "#include <optional>\n");
    ASSERT_EQ(includes.size(), 2u);
    EXPECT_EQ(includes[0].header, "puzzle/Input.h");
    EXPECT_EQ(includes[0].line, 2);
    EXPECT_FALSE(includes[0].angled);
    EXPECT_EQ(includes[1].header, "optional");
    EXPECT_TRUE(includes[1].angled);
}

TEST(LayerRules, InstalledQtIsToldApartByModuleAndUnknownQtHeadersStillCount)
{
    const QtModuleOf installed = installedQtModules(TAMRI_QT_HEADERS);
    EXPECT_EQ(installed("QtConcurrent/QtConcurrentRun"), "QtConcurrent");
    EXPECT_EQ(installed("QNoSuchClassInQt"), "Qt") << "a header that looks like Qt's is Qt's";
    EXPECT_EQ(installed("string_view"), "");
    if (std::string_view(TAMRI_QT_HEADERS).empty())
        GTEST_SKIP() << "built without Qt";
    EXPECT_EQ(installed("QWidget"), "QtWidgets");
    EXPECT_EQ(installed("QImage"), "QtGui");
}

bool isSource(const fs::path& path)
{
    return path.extension() == ".cpp" || path.extension() == ".h";
}

TEST(LayerRules, EverySourceOfTheGameKeepsToItsLayer)
{
    const fs::path root = TAMRI_SOURCE_ROOT;
    const QtModuleOf qtModuleOf = installedQtModules(TAMRI_QT_HEADERS);
    std::ostringstream breaches;
    int files = 0;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name.starts_with('.') || name.starts_with("build"))
            continue;
        const Layer* layer = layerOf(name);
        const bool outside = std::find(foldersOutsideLayers().begin(), foldersOutsideLayers().end(), name) !=
                             foldersOutsideLayers().end();
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            if (!entry.is_regular_file() || !isSource(entry.path()) || outside)
                continue;
            const fs::path relative = fs::relative(entry.path(), root);
            if (!layer) {
                breaches << relative.string() << ": a source in " << name << "/, which is no layer\n";
                continue;
            }
            ++files;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (const Include& include : includesOf(text))
                if (const std::string why = breach(*layer, include, qtModuleOf); !why.empty())
                    breaches << relative.string() << ":" << include.line << ": " << why << "\n";
        }
    }
    EXPECT_GT(files, 100) << "the sources were not found under " << root;
    EXPECT_EQ(breaches.str(), "");
}

} // namespace
} // namespace tamri::layers
