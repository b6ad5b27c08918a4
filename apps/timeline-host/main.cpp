#include <dlfcn.h>
#include <cstdio>

int main(int argc, char** argv) {
    const char* module = argc > 1 ? argv[1] : TIMELINE_DEFAULT_MODULE;
    void* handle = dlopen(module, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "timeline-host: cannot load %s: %s\n", module, dlerror());
        return 1;
    }
    std::printf("loaded %s\n", module);
    dlclose(handle);
    return 0;
}
