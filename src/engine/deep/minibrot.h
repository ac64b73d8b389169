// The minibrot nearest a point of the plane: its period (the lowest p for
// which the p-th image of a small disk about the point contains 0), its
// nucleus (Newton's method on the nucleus equation, in as many bits as its
// depth needs) and its size (the estimate from the derivatives along the
// period). Decimal texts in and out, so that any depth is reached.
#pragma once

#include <string>

struct MinibrotFound {
    int period = 0;
    std::string x, y;    // the nucleus, with the digits its size needs
    std::string height;  // a window height in which the minibrot fills about a third of it
};

enum class MinibrotSearch { found, no_period, no_nucleus };

// Searches periods 1..max_period within the disk of `radius` about (x, y);
// no_period when none is found there, no_nucleus when Newton's method does
// not converge or lands outside the disk.
MinibrotSearch find_minibrot(const std::string& x, const std::string& y, const std::string& radius,
                             int max_period, MinibrotFound& found);
