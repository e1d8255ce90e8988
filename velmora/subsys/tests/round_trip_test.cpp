#include "subsystem_fixture.h"
