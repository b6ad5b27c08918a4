#pragma once
// Every host class and function is visible outside the host library, so the panel
// module (built with hidden visibility) and the host program link against one copy.
#define HOST_API __attribute__((visibility("default")))
