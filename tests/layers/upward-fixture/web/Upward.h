#pragma once
#include "app/Window.h"
#include "text/Text.h"
