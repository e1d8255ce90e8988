/*
 * Includes the view data declarations as extern and initializes no views.
 */
#pragma strings(readonly)

#include "dllview.hpp"

#define _extern extern
#include "viewdata.hpp"

