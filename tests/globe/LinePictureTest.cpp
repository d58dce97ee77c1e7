// Tests of the lines and points drawn on the processor: coverage as a smoothed line's, blending in drawing order, colours along the line, and what is drawn from the model.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <thread>

#include "globe/LinePicture.h"
#include "globe/OverlayLines.h"
#include "globe/SphereGeometry.h"

namespace
{

const LinePicture::Colour kRed{1, 0, 0, 1};
const LinePicture::Colour kGreen{0, 1, 0, 1};
const LinePicture::Colour kBlue{0, 0, 1, 1};

int Alpha(uint32_t pixel)
{
    return static_cast<int>(pixel >> 24);
}

int Red(uint32_t pixel)
{
    return static_cast<int>(pixel & 0xFF);
}

int Blue(uint32_t pixel)
{
    return static_cast<int>((pixel >> 16) & 0xFF);
}

// The alpha of a column (or row) of the picture summed, in pixels.
double ColumnCoverage(const LinePicture& picture, int x)
{
    double sum = 0;
    for (int y = 0; y < picture.Height(); ++y)
        sum += Alpha(picture.PixelAt(x, y)) / 255.0;
    return sum;
}

double RowCoverage(const LinePicture& picture, int y)
{
    double sum = 0;
    for (int x = 0; x < picture.Width(); ++x)
        sum += Alpha(picture.PixelAt(x, y)) / 255.0;
    return sum;
}

double TotalCoverage(const LinePicture& picture)
{
    double sum = 0;
    for (int x = 0; x < picture.Width(); ++x)
        sum += ColumnCoverage(picture, x);
    return sum;
}

} // namespace

TEST(LinePictureTest, ALineCoversItsWidthAlongItsLengthAndNothingBeyondItsEnds)
{
    struct Case
    {
        const char* name;
        double x0, y0, x1, y1, width;
    };
    const Case cases[] = {
        {"across", 10.5, 20.3, 50.5, 20.3, 2.0},
        {"up", 30.2, 5.5, 30.2, 35.5, 2.0},
        {"slanting", 10.5, 10.5, 40.5, 31.5, 2.0},
        {"backwards and wide", 50.5, 30.5, 12.5, 8.5, 4.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LinePicture picture;
        picture.Begin(64, 48);
        picture.AddLine(c.x0, c.y0, kRed, c.x1, c.y1, kRed, c.width);
        picture.Finish();
        const double length = std::hypot(c.x1 - c.x0, c.y1 - c.y0);
        // The covered area is the line's rectangle.
        EXPECT_NEAR(TotalCoverage(picture), length * c.width, length * c.width * 0.04);
        // Across the middle of the line, its width (measured along the axis walked).
        const bool steep = std::fabs(c.y1 - c.y0) > std::fabs(c.x1 - c.x0);
        const double slant = steep ? std::fabs(c.y1 - c.y0) / length : std::fabs(c.x1 - c.x0) / length;
        const int middle = static_cast<int>(steep ? (c.y0 + c.y1) / 2 : (c.x0 + c.x1) / 2);
        const double across = steep ? RowCoverage(picture, middle) : ColumnCoverage(picture, middle);
        EXPECT_NEAR(across, c.width / slant, 0.1);
        // Fully covered pixels show the colour itself.
        const int x = static_cast<int>((c.x0 + c.x1) / 2);
        const int y = static_cast<int>((c.y0 + c.y1) / 2);
        EXPECT_EQ(picture.PixelAt(x, y), 0xFF0000FFu);
        // Nothing a pixel or more beyond the ends, and the changed part holds everything.
        for (int py = 0; py < picture.Height(); ++py)
            for (int px = 0; px < picture.Width(); ++px)
            {
                if (Alpha(picture.PixelAt(px, py)) == 0)
                    continue;
                const bool inside = px >= picture.DirtyLeft() && px < picture.DirtyRight() &&
                                    py >= picture.DirtyBottom() && py < picture.DirtyTop();
                ASSERT_TRUE(inside) << px << "," << py;
                const double dx = px + 0.5 - c.x0;
                const double dy = py + 0.5 - c.y0;
                const double along = (dx * (c.x1 - c.x0) + dy * (c.y1 - c.y0)) / length;
                ASSERT_GT(along, -1.0) << px << "," << py;
                ASSERT_LT(along, length + 1.0) << px << "," << py;
            }
    }
}

TEST(LinePictureTest, LaterDrawingsCoverEarlierOnesAndBeginEmptiesThePicture)
{
    LinePicture picture;
    picture.Begin(40, 40);
    picture.AddLine(5.5, 20.5, kRed, 35.5, 20.5, kRed, 2.0);
    picture.AddLine(20.5, 5.5, kGreen, 20.5, 35.5, kGreen, 2.0);
    picture.Finish();
    EXPECT_EQ(picture.PixelAt(20, 20), 0xFF00FF00u); // green over red
    EXPECT_EQ(picture.PixelAt(10, 20), 0xFF0000FFu);
    // Half transparent blue over the green: premultiplied source over.
    picture.AddPoint(20.5, 20.5, 3.0, LinePicture::Colour{0, 0, 1, 0.5f});
    picture.Finish();
    const uint32_t mixed = picture.PixelAt(20, 20);
    EXPECT_EQ(Alpha(mixed), 255);
    EXPECT_NEAR(Blue(mixed), 128, 1);
    EXPECT_NEAR(static_cast<int>((mixed >> 8) & 0xFF), 127, 1);

    picture.Begin(40, 40);
    EXPECT_TRUE(picture.IsEmpty());
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(picture.PixelAt(x, y), 0u);
}

TEST(LinePictureTest, TheColourGoesFromOneEndsToTheOthers)
{
    LinePicture picture;
    picture.Begin(110, 10);
    picture.AddLine(5, 5, kRed, 105, 5, kBlue, 2.0);
    picture.Finish();
    EXPECT_GT(Red(picture.PixelAt(6, 4)), 245);
    EXPECT_NEAR(Red(picture.PixelAt(55, 4)), 128, 4);
    EXPECT_NEAR(Blue(picture.PixelAt(55, 4)), 128, 4);
    EXPECT_GT(Blue(picture.PixelAt(103, 4)), 245);
    EXPECT_EQ(Alpha(picture.PixelAt(55, 4)), 255);
}

TEST(LinePictureTest, APointIsADiscOfItsDiameter)
{
    LinePicture picture;
    picture.Begin(30, 30);
    picture.AddPoint(15, 15, 8.0, kGreen);
    picture.Finish();
    EXPECT_NEAR(TotalCoverage(picture), M_PI * 16, M_PI * 16 * 0.04);
    EXPECT_EQ(picture.PixelAt(15, 15), 0xFF00FF00u);
    EXPECT_EQ(Alpha(picture.PixelAt(15, 21)), 0);
}

TEST(LinePictureTest, LinesOffThePictureOrWithoutLengthDrawNothingAndStayInside)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* name;
        double x0, y0, x1, y1;
        bool drawn;
    };
    const Case cases[] = {
        {"no length", 10, 10, 10, 10, false},
        {"left of it", -50, 10, -5, 20, false},
        {"above it", 5, 60, 25, 90, false},
        {"not a number", nan, 10, 20, 20, false},
        {"endless", 10, 10, inf, 20, false},
        {"through it from far away", -1e6, 10.5, 1e6, 10.5, true},
        {"into a corner", -10, -10, 5.5, 5.5, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LinePicture picture;
        picture.Begin(32, 32);
        picture.AddLine(c.x0, c.y0, kRed, c.x1, c.y1, kRed, 2.0);
        picture.Finish();
        EXPECT_EQ(!picture.IsEmpty(), c.drawn);
        if (c.drawn)
        {
            EXPECT_GE(picture.DirtyLeft(), 0);
            EXPECT_LE(picture.DirtyRight(), 32);
            EXPECT_GE(picture.DirtyBottom(), 0);
            EXPECT_LE(picture.DirtyTop(), 32);
        }
    }
    LinePicture picture;
    picture.Begin(32, 32);
    picture.AddPoint(nan, 5, 8, kRed);
    picture.AddPoint(-100, 5, 8, kRed);
    picture.AddPoint(5, 1e300, 8, kRed);
    picture.Finish();
    EXPECT_TRUE(picture.IsEmpty());
}

TEST(LinePictureTest, ManyDrawingsSharedAmongThreadsGiveThePictureOneThreadDraws)
{
    // Overlapping lines of every slant and colour, half transparent, and points: as
    // many as four threads share, drawn at once, the same finished over calls that do
    // not wait for the threads, and the same in small batches, each drawn by the
    // calling thread alone.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto colour = [&] {
        return LinePicture::Colour{static_cast<float>(unit(random)), static_cast<float>(unit(random)),
                                   static_cast<float>(unit(random)), static_cast<float>(0.3 + 0.7 * unit(random))};
    };
    LinePicture atOnce;
    atOnce.Begin(160, 120);
    LinePicture inBatches;
    inBatches.Begin(160, 120);
    LinePicture overCalls;
    overCalls.Begin(160, 120);
    const size_t count = LinePicture::kDrawingsPerThread * LinePicture::kMostThreads;
    for (size_t i = 0; i < count; ++i)
    {
        const double x = unit(random) * 170 - 5;
        const double y = unit(random) * 130 - 5;
        const LinePicture::Colour a = colour();
        if (i % 50 == 0)
        {
            for (LinePicture* picture : {&atOnce, &overCalls, &inBatches})
                picture->AddPoint(x, y, 6.0, a);
        }
        else
        {
            const LinePicture::Colour b = i % 3 == 0 ? colour() : a;
            const double angle = unit(random) * 2 * M_PI;
            const double length = 1 + unit(random) * 30;
            const double x1 = x + std::cos(angle) * length;
            const double y1 = y + std::sin(angle) * length;
            for (LinePicture* picture : {&atOnce, &overCalls, &inBatches})
                picture->AddLine(x, y, a, x1, y1, b, 2.0);
        }
        if (i % 100 == 99)
            inBatches.Finish();
    }
    atOnce.Finish();
    inBatches.Finish();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!overCalls.FinishOn(false))
    {
        ASSERT_LT(std::chrono::steady_clock::now(), until);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    for (const LinePicture* picture : {&atOnce, &overCalls})
    {
        EXPECT_EQ(picture->DirtyLeft(), inBatches.DirtyLeft());
        EXPECT_EQ(picture->DirtyRight(), inBatches.DirtyRight());
        EXPECT_EQ(picture->DirtyBottom(), inBatches.DirtyBottom());
        EXPECT_EQ(picture->DirtyTop(), inBatches.DirtyTop());
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                ASSERT_EQ(picture->PixelAt(x, y), inBatches.PixelAt(x, y)) << x << "," << y;
    }
    EXPECT_TRUE(overCalls.FinishOn(false)) << "nothing more to draw";
}

TEST(OverlayLinesTest, TheGlobeHidesWhatLiesBehindItsEdgeOrUnderItsSurface)
{
    const double radius = 6371;
    const GlobePoint eye{0, 20000, 0};
    struct Case
    {
        const char* name;
        GlobePoint point;
        bool hidden;
    };
    const Case cases[] = {
        {"facing the eye", GlobePoint{0, radius + 10, 0}, false},
        {"on the surface facing the eye", GlobePoint{0, radius, 0}, false},
        {"on the far side", GlobePoint{0, -radius - 10, 0}, true},
        {"beside the globe, beyond its edge", GlobePoint{radius + 2000, -1000, 0}, false},
        {"just behind the edge", GetSpherePoint(radius + 1, 0, 180 - 75), true},
        {"under the surface", GlobePoint{0, radius - 50, 0}, true},
        {"between the eye and the globe", GlobePoint{0, 15000, 100}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlobeHides(eye, c.point, radius), c.hidden) << c.name;

    // Against the nearer meeting of the line of sight and the sphere worked out
    // directly, for points all round and above the globe.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 5000; ++i)
    {
        const GlobePoint p{unit(random) * 9000, unit(random) * 9000, unit(random) * 9000};
        const GlobePoint d = p - eye;
        const double a = d.Dot(d);
        const double b = eye.Dot(d);
        const double c = eye.Dot(eye) - radius * radius;
        const double discriminant = b * b - a * c;
        const double nearer = discriminant > 0 ? (-b - std::sqrt(discriminant)) / a : -1;
        if (std::fabs(nearer - 1) < 1e-6)
            continue; // on the surface, where rounding decides
        ASSERT_EQ(GlobeHides(eye, p, radius), nearer > 0 && nearer < 1) << p.x << "," << p.y << "," << p.z;
    }
}

TEST(OverlayLinesTest, TheEyeOfALookAtViewAndALineDrawnOnlyAsFarAsItIsSeen)
{
    // A look-at from (0, 7000, 0), 629 km above the globe, towards the centre, the
    // north (-z) up: the view's rows are east (+x), north (-z) and back towards the
    // eye (+y).
    const double modelview[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, -7000, 1};
    const GlobePoint eye = EyeOfModelView(modelview);
    EXPECT_NEAR(eye.x, 0, 1e-9);
    EXPECT_NEAR(eye.y, 7000, 1e-9);
    EXPECT_NEAR(eye.z, 0, 1e-9);

    // A projection straight down the view is enough here: x and z of the model onto
    // the window, 1 pixel per 20 km, the centre at (200, 100).
    ScreenTransform screen;
    const double m[16] = {2.5e-4, 0, 0, 0, 0, 0, 0, 0, 0, -5e-4, 0, 0, 0, 0, 0, 1};
    std::copy(std::begin(m), std::end(m), std::begin(screen.matrix));
    const double viewport[4] = {0, 0, 400, 200};
    std::copy(std::begin(viewport), std::end(viewport), std::begin(screen.viewport));
    const double radius = 6371;
    LinePicture picture;
    picture.Begin(400, 200);
    OverlayLines lines(screen, eye, radius, picture);
    // Along the equator 100 km up, from 30 degrees east (seen) over the edge to 40
    // (not): seen from the eye, the edge of the globe hides points of that height
    // beyond acos(6371 / 7000) + acos(6371 / 6471), 34.5 degrees, and the straight
    // line, lower in its middle, a little before (33.4 degrees at 34).
    StripVertex from;
    from.red = 1;
    from.point = GetSpherePoint(radius + 100, 0, 30);
    StripVertex to = from;
    to.point = GetSpherePoint(radius + 100, 0, 40);
    lines.AddLine(from, to, 2.0);
    picture.Finish();
    const double edge = 200 + (radius + 100) * std::sin((std::acos(radius / 7000) + std::acos(radius / 6471))) / 20;
    const double before = 200 + (radius + 100) * std::sin(33.0 * M_PI / 180) / 20;
    EXPECT_GT(Alpha(picture.PixelAt(static_cast<int>(before) - 4, 100)), 200);
    EXPECT_GE(picture.DirtyRight(), static_cast<int>(before));
    EXPECT_LE(picture.DirtyRight(), static_cast<int>(edge) + 2);

    // Both ends behind the globe: nothing.
    picture.Begin(400, 200);
    StripVertex behind = from;
    behind.point = GetSpherePoint(radius + 10, 0, 170);
    StripVertex behindToo = from;
    behindToo.point = GetSpherePoint(radius + 10, 5, 175);
    lines.AddLine(behind, behindToo, 2.0);
    lines.AddPoint(behind, 8.0);
    picture.Finish();
    EXPECT_TRUE(picture.IsEmpty());
}

TEST(OverlayLinesTest, ALineDownIntoTheGlobeEndsAtTheSurfaceItMeetsOrWhereTheEdgeHidesIt)
{
    // Seen from 20,000 km over 0 N 0 E, straight down, 40 km a pixel, the centre at
    // (200, 100): a point at longitude L on the equator, r from the centre, is at
    // x = 200 + r sin L / 40. Height lines run from 1,000 km up to 1,000 km under.
    const double radius = 6371;
    const GlobePoint eye{0, 20000, 0};
    ScreenTransform screen;
    const double m[16] = {1.0 / 8000, 0, 0, 0, 0, 0, 0, 0, 0, -1.0 / 4000, 0, 0, 0, 0, 0, 1};
    std::copy(std::begin(m), std::end(m), std::begin(screen.matrix));
    const double viewport[4] = {0, 0, 400, 200};
    std::copy(std::begin(viewport), std::end(viewport), std::begin(screen.viewport));
    auto at = [](double r, double longitude) { return 200 + r * std::sin(longitude * M_PI / 180) / 40; };
    struct Case
    {
        const char* name;
        double longitude;
        double seenTo; // the radius at which the line goes out of sight
    };
    const Case cases[] = {
        // The foot faces the eye: the line ends where it meets the surface.
        {"into the near side", 45, radius},
        // The surface there is beyond the edge (71.4 degrees round from under the eye):
        // the line is seen down to where the edge hides it, acos(r) = 80 - 71.4 degrees.
        {"behind the edge", 80, radius / std::cos((80 - std::acos(radius / 20000) * 180 / M_PI) * M_PI / 180)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StripVertex top;
        top.red = 1;
        top.point = GetSpherePoint(radius + 1000, 0, c.longitude);
        StripVertex foot = top;
        foot.point = GetSpherePoint(radius - 1000, 0, c.longitude);
        for (const bool downwards : {true, false})
        {
            LinePicture picture;
            picture.Begin(400, 200);
            OverlayLines lines(screen, eye, radius, picture);
            if (downwards)
                lines.AddLine(top, foot, 2.0);
            else
                lines.AddLine(foot, top, 2.0);
            picture.Finish();
            const double end = at(c.seenTo, c.longitude);
            EXPECT_GT(Alpha(picture.PixelAt(static_cast<int>(at(radius + 1000, c.longitude)) - 2, 100)), 200);
            EXPECT_GT(Alpha(picture.PixelAt(static_cast<int>(end) + 2, 100)), 200) << end;
            EXPECT_NEAR(picture.DirtyLeft(), end - 0.5, 1.5);
        }
    }
}

TEST(OverlayLinesTest, AStripDrawnAtOnceIsDrawnAsItsLinesOneByOne)
{
    const double modelview[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, -7000, 1};
    ScreenTransform screen;
    const double m[16] = {2.5e-4, 0, 0, 0, 0, 0, 0, 0, 0, -5e-4, 0, 0, 0, 0, 0, 1};
    std::copy(std::begin(m), std::end(m), std::begin(screen.matrix));
    const double viewport[4] = {0, 0, 400, 200};
    std::copy(std::begin(viewport), std::end(viewport), std::begin(screen.viewport));
    // A strip along the equator from the middle over the edge and back, changing
    // colour at every vertex, and a lone line behind the globe.
    std::vector<StripVertex> vertices;
    std::vector<unsigned int> pairs;
    for (int i = 0; i <= 12; ++i)
    {
        StripVertex v;
        v.red = static_cast<float>(i % 2);
        v.green = static_cast<float>((i + 1) % 2);
        v.alpha = 0.5f + 0.04f * static_cast<float>(i);
        v.point = GetSpherePoint(6371 + 100, (i % 3) * 0.5, i < 8 ? i * 5.0 : 80 - i * 5.0);
        vertices.push_back(v);
        if (i > 0)
        {
            pairs.push_back(static_cast<unsigned int>(i - 1));
            pairs.push_back(static_cast<unsigned int>(i));
        }
    }
    vertices.push_back(vertices[0]);
    vertices.back().point = GetSpherePoint(6471, 0, 170);
    vertices.push_back(vertices[0]);
    vertices.back().point = GetSpherePoint(6471, 0, 175);
    pairs.push_back(13);
    pairs.push_back(14);

    LinePicture atOnce;
    atOnce.Begin(400, 200);
    OverlayLines(screen, EyeOfModelView(modelview), 6371, atOnce).AddLines(vertices, pairs, 2.0);
    atOnce.Finish();
    LinePicture oneByOne;
    oneByOne.Begin(400, 200);
    OverlayLines lines(screen, EyeOfModelView(modelview), 6371, oneByOne);
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
        lines.AddLine(vertices[pairs[i]], vertices[pairs[i + 1]], 2.0);
    oneByOne.Finish();
    ASSERT_FALSE(atOnce.IsEmpty());
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_EQ(atOnce.PixelAt(x, y), oneByOne.PixelAt(x, y)) << x << "," << y;
}
