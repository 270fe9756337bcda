// Preloaded into the runner by the kill tests: SIGKILLs the process just before its Nth rename onto a
// ".dat" file (a record replaced by the save store), N from XIAKE_KILL_AT_RENAME. XIAKE_KILL_ALSO names one
// more ending whose renames count too ("RewardServer.json": the simulated reward server's state). Without
// them: no effect. The kill says on stderr which file it stopped ("kill_at_rename: before .../Play.dat").
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int EndsWith(const char* s, const char* end) {
    const size_t n = strlen(s), m = strlen(end);
    return m > 0 && n >= m && strcmp(s + n - m, end) == 0;
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    static int target = -1;
    static const char* also;
    static int seen;
    if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    if (target < 0) {
        const char* n = getenv("XIAKE_KILL_AT_RENAME");
        target = n ? atoi(n) : 0;
        also = getenv("XIAKE_KILL_ALSO");
    }
    const int counted = EndsWith(to, ".dat") || (also && EndsWith(to, also));
    if (target > 0 && counted && ++seen == target) {
        fprintf(stderr, "kill_at_rename: before %s\n", to);
        raise(SIGKILL);
    }
    return real(from, to);
}
