// FeedServerPort: the TCP port of the "MSG," feed: 30003, or the one SKYLOOM_FEED_PORT names.
#pragma once
#include <cstdint>

// Feed clients expect 30003; SKYLOOM_FEED_PORT (a decimal number from 1 to 65535)
// serves the feed on another port, so that a second copy, a decoder that already
// holds 30003 or a test run can have one of its own. A value that is not such a
// number is logged and 30003 is used.
uint16_t FeedServerPort();
