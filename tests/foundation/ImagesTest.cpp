/*
 * Scales small images of known colours and decodes pictures from data URLs, comparing whole images
 * or chosen pixels with values worked out by hand. The scaling functions change the image they are
 * given, while the puzzle and URL functions return a new one.
 */
#include "foundation/images/ImageHelper.h"
#include "foundation/images/TextureEx.h"

#include <QBuffer>

namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Red = qRgb(255, 0, 0);

QImage Filled(int width, int height, QRgb color = Red)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

} // namespace

TEST(TextureEx, ScalingFillsEveryRowWhateverTheSizes)
{
    // Single-pixel sides are included because they leave no neighbour to blend with. Comparing the
    // whole result catches a row left unfilled at the seam between threads.
    const QSize sizes[] = {{1, 1}, {1, 9}, {9, 1}, {100, 50}, {7, 67}};
    for (const bool bilinear : {false, true}) {
        for (const QSize from : sizes) {
            for (const QSize to : sizes) {
                QImage image = Filled(from.width(), from.height());
                TextureEx::ThreadedScale(image, to.width(), to.height(), bilinear);
                EXPECT_TRUE(image == Filled(to.width(), to.height()));
            }
        }
    }
}

TEST(TextureEx, ScalingStartsFromTheLowerLeftCorner)
{
    QImage blended = Filled(2, 2, qRgb(0, 0, 0));
    blended.setPixel(0, 1, qRgb(200, 0, 0));
    QImage blocks = blended;

    // Each target pixel moves (2 - 1) / 4 = 0.25 source pixels, counted from the bottom left. So x
    // = 1 gives 200 * 0.75 = 150, and the pixel halfway along both axes gives 200 * 0.5 * 0.5 =
    // 50.
    TextureEx::Bilinear(blended, 4, 4);
    EXPECT_EQ(qRed(blended.pixel(0, 3)), 200);
    EXPECT_EQ(qRed(blended.pixel(1, 3)), 150);
    EXPECT_EQ(qRed(blended.pixel(2, 1)), 50);

    TextureEx::Point(blocks, 4, 4);
    EXPECT_EQ(qRed(blocks.pixel(1, 2)), 200);
    EXPECT_EQ(qRed(blocks.pixel(2, 2)), 0);
}

TEST(TextureEx, ThePuzzleCanvasCentresCropsAndIsOpaque)
{
    QImage picture = Filled(101, 101, qRgba(255, 0, 0, 128));
    picture.setPixel(5, 5, qRgba(0, 0, 0, 0));
    // Half of 101 rounds down to 50, and three such columns make 150. The left margin is (150 -
    // 101) / 2 = 24, so the clear pixel at x = 5 lands on 29 and turns white.
    const QImage canvas = TextureEx::StretchToPuzzle(picture, 3, 2);
    EXPECT_EQ(canvas.size(), QSize(150, 101));
    EXPECT_EQ(canvas.pixel(23, 0), White);
    EXPECT_EQ(canvas.pixel(24, 0), Red);
    EXPECT_EQ(canvas.pixel(29, 5), White);

    EXPECT_TRUE(TextureEx::StretchToPuzzle(Filled(400, 10), 3, 2) == Filled(15, 10));
    EXPECT_TRUE(TextureEx::StretchToPuzzle(Filled(400, 1), 3, 2) == Filled(3, 1));
}

TEST(ImageHelper, DecodesDataUrls)
{
    QBuffer png;
    Filled(64, 32).save(&png, "PNG");
    const QString url = "data:image/png;base64," + png.data().toBase64();
    EXPECT_EQ(ImageHelper::GetSpriteFromBaseUrl(url, 0).size(), QSize(64, 32));
    EXPECT_EQ(ImageHelper::GetSpriteFromBaseUrl(url, 128).size(), QSize(128, 128));
    // AAAA is valid Base64, but its three zero bytes are no picture.
    EXPECT_TRUE(ImageHelper::GetSpriteFromBaseUrl("data:image/png;base64,AAAA", 128).isNull());
    EXPECT_TRUE(ImageHelper::GetSpriteFromBaseUrl("picture.png", 128).isNull());
}
