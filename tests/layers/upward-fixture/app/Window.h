#pragma once
#include "web/Upward.h"
