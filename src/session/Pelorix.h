// Pelorix: the position-sharing side of the receiver session; it holds nothing and does nothing of its own.
#pragma once

class Pelorix
{};
