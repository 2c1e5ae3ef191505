// Images of a known format: decoded by that format's reader, without loading the image plug-ins.
#include "window/image_decode.hpp"

#include "support/qt_app.hpp"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <link.h>

#include <cstring>
#include <set>
#include <string>

namespace zorvi {
namespace {

// A 2 × 1 PNG: a red pixel, then a blue one.
const unsigned char kTwoPixelPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0xff, 0x01, 0x0f, 0xf9, 0x03,
    0xfd, 0x85, 0x11, 0x99, 0x76, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

QByteArray two_pixel_png() { return {reinterpret_cast<const char*>(kTwoPixelPng), sizeof kTwoPixelPng}; }

// The image plug-ins this process has loaded.
std::set<std::string> loaded_image_plugins()
{
    std::set<std::string> found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/imageformats/"))
                static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
            return 0;
        },
        &found);
    return found;
}

TEST(ImageDecode, ReadsTheNamedFormatAndNothingElse)
{
    const struct {
        const char* what;
        QByteArray bytes;
        const char* format;
        bool decoded;
    } cases[] = {
        {"a PNG as png", two_pixel_png(), "png", true},
        {"a PNG as PNG", two_pixel_png(), "PNG", true},
        {"a PNG cut short", two_pixel_png().left(40), "png", false},
        {"text as png", QByteArray("not an image"), "png", false},
        {"nothing", QByteArray(), "png", false},
    };
    for (const auto& c : cases) {
        const QImage image = decode_image(c.bytes, c.format);
        EXPECT_EQ(!image.isNull(), c.decoded) << c.what;
        if (!c.decoded || image.isNull()) continue;
        ASSERT_EQ(image.size(), QSize(2, 1)) << c.what;
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red)) << c.what;
        EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::blue)) << c.what;
    }
}

TEST(ImageDecode, AFileThatCannotBeOpenedIsANullImageWithoutAWarning)
{
    test::qt_app();
    static QStringList warnings;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    const QImage missing = decode_image_file(QStringLiteral(":/no/such/icon.png"), "png");
    const QImage folder = decode_image_file(QDir::tempPath(), "png");
    qInstallMessageHandler(previous);
    EXPECT_TRUE(missing.isNull());
    EXPECT_TRUE(folder.isNull());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST(ImageDecode, APngLoadsNoImagePlugin)
{
    test::qt_app();
    const std::set<std::string> before = loaded_image_plugins();
    EXPECT_FALSE(decode_image(two_pixel_png(), "png").isNull());
    EXPECT_EQ(loaded_image_plugins(), before);
    // The look at the loaded libraries sees a plug-in load: Qt's own loading of the same bytes loads them
    // (each test runs in a process of its own, where none was loaded before).
    EXPECT_FALSE(QImage::fromData(two_pixel_png(), "PNG").isNull());
    EXPECT_GT(loaded_image_plugins().size(), before.size());
}

}  // namespace
}  // namespace zorvi
