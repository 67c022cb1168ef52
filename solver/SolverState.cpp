#include "solver/SolverState.h"

TSolverState SolverState;
