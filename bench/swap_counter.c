/* swap_counter.c: counts the frames a program shows (its glXSwapBuffers calls) in a file that another process reads while it runs; preloaded by bench/globe_cpu.py.
 *
 * SWAP_COUNTER_FILE names the file: eight bytes, the count as a native 64-bit
 * integer, mapped shared, so reading it costs the program nothing. */
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

static uint64_t* counter;
static void (*real_swap)(Display*, GLXDrawable);

__attribute__((constructor)) static void open_counter(void)
{
    const char* path = getenv("SWAP_COUNTER_FILE");
    if (!path)
        return;
    int fd = open(path, O_RDWR | O_CREAT, 0644);
    if (fd < 0)
        return;
    if (ftruncate(fd, sizeof(uint64_t)) == 0)
    {
        void* p = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED)
            counter = (uint64_t*)p;
    }
    close(fd);
}

void glXSwapBuffers(Display* display, GLXDrawable drawable)
{
    if (!real_swap)
        real_swap = (void (*)(Display*, GLXDrawable))dlsym(RTLD_NEXT, "glXSwapBuffers");
    if (counter)
        __atomic_add_fetch(counter, 1, __ATOMIC_RELAXED);
    if (real_swap)
        real_swap(display, drawable);
}
