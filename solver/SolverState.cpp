#include "solver/SolverState.h"

#include <cstdio>
#include <cstdlib>

TSolverState SolverState;

void IndexOutOfRange(int i)
{
    std::fprintf(stderr, "gauss: index %d outside 1..%d of the solver state\n", i, MaxOrder);
    std::abort();
}
