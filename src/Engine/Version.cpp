#include "Engine/Version.h"
