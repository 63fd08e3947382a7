#pragma once

// The combinatorial size of a perm: how many ways its Best selections can be taken from the lines
// marked in each column, and from the columns that are added up.

#include "league/Records.h"

#include <string>

namespace goalvane {

// C(n, r) = n! / (r! (n - r)!) in double precision, with k! = 1 for k < 1, so r > n gives the
// fraction n! / r!. Zero when n or r is 0.
double nCr(int n, int r);

// The combinations of the whole perm: C(used columns, best columns + 1) times the product of the
// column sizes. A column whose Of fell below its Best counts as 1 when it comes first and adds
// nothing later.
double totalNcr(const PermRecord& perm);

// A count as the perm editor shows it: truncated to an integer, with thousands separators; "-"
// when that is 0 (or the count is beyond any number).
std::string ncrText(double count);

// Sets Of of every column to the number of lines 1..couponSize marked in it.
void recountOf(PermRecord& perm, int couponSize);

} // namespace goalvane
