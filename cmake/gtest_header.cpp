// Only here so that the GoogleTest header has a program to be precompiled for;
// the test programs reuse that header.
#include <gtest/gtest.h>
