#include "ui/toolkit/toolkit_fixture.hpp"
