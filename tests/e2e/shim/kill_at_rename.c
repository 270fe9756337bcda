// Preloaded into the runner by the kill tests: SIGKILLs the process just before its Nth rename onto a
// ".dat" file (a record replaced by the save store), N from XIAKE_KILL_AT_RENAME. Without it: no effect.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    static int target = -1;
    static int seen;
    if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    if (target < 0) {
        const char* n = getenv("XIAKE_KILL_AT_RENAME");
        target = n ? atoi(n) : 0;
    }
    const size_t len = strlen(to);
    if (target > 0 && len >= 4 && strcmp(to + len - 4, ".dat") == 0 && ++seen == target) raise(SIGKILL);
    return real(from, to);
}
