// The distance and speed test of trail points: known distances, and no NaN for any input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/TrailPlausibility.h"

namespace
{

TEST(TrailPlausibilityTest, KnownDistances)
{
    // One degree of latitude is 111.19 km on a sphere of 6371 km.
    EXPECT_NEAR(HaversineKilometres(50.0, 1.0, 51.0, 1.0), 111.19, 0.01);
    EXPECT_NEAR(HaversineKilometres(0.0, 0.0, 0.0, 90.0), 10007.5, 0.5);
    EXPECT_FLOAT_EQ(HaversineKilometres(12.5, -3.25, 12.5, -3.25), 0.0f);
    // Heathrow to Dublin airport, about 450 km.
    EXPECT_NEAR(HaversineKilometres(51.4775, -0.4614, 53.4213, -6.2701), 449.0, 20.0);
}

TEST(TrailPlausibilityTest, AnyInputGivesADistanceOnTheGlobe)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float halfCircumference = static_cast<float>(3.14159265358979323846 * 6371.0);
    const double cases[][4] = {
        {95.0, 0.0, 100.0, 0.0}, {-200.0, 400.0, 10.0, 10.0}, {1e300, -1e300, 0.0, 0.0},       {inf, 0.0, 0.0, 0.0},
        {nan, nan, 10.0, 10.0},  {90.0, 0.0, -90.0, 0.0},     {89.9999, 0.0, -89.9999, 180.0},
    };
    for (const auto& c : cases)
    {
        const float d = HaversineKilometres(c[0], c[1], c[2], c[3]);
        EXPECT_FALSE(std::isnan(d)) << c[0] << "," << c[1] << " " << c[2] << "," << c[3];
        EXPECT_GE(d, 0.0f);
        EXPECT_LE(d, halfCircumference * 1.0001f);
    }
}

TEST(TrailPlausibilityTest, SpeedCountsAtLeastOneSecond)
{
    TrailPoint a;
    a.m_lat = 50.0;
    a.m_lon = 1.0;
    a.m_timeSeconds = 1000;
    TrailPoint b = a;
    b.m_lat = 50.018; // about 2 km
    EXPECT_NEAR(TrailStepSpeed(a, b), 2001.4, 1.0);
    b.m_timeSeconds = 990; // earlier: still one second
    EXPECT_NEAR(TrailStepSpeed(a, b), 2001.4, 1.0);
    b.m_timeSeconds = 1010;
    EXPECT_NEAR(TrailStepSpeed(a, b), 200.1, 0.2);
    // Times far apart do not overflow.
    a.m_timeSeconds = std::numeric_limits<int32_t>::min();
    b.m_timeSeconds = std::numeric_limits<int32_t>::max();
    EXPECT_GT(TrailStepSpeed(a, b), 0.0);
    EXPECT_LE(TrailStepSpeed(b, a), kMaxPlausibleSpeed);
}

} // namespace
