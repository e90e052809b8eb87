/* Starts a program and measures how long its window takes to reach the
 * screen: until a top-level window with the given title is mapped, and until
 * a probe pixel inside it shows the colour the first paint gives it. Prints
 * both in milliseconds and the program's pid, and leaves the program running.
 *   first_paint TITLE PROBE-X PROBE-Y RRGGBB PROGRAM [ARGUMENTS...] */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int HasTitle(Display* display, Window window, const char* title) {
  char* name = NULL;
  int same = XFetchName(display, window, &name) && name && strcmp(name, title) == 0;
  if (name) XFree(name);
  return same;
}

static int Painted(Display* display, Window window, int x, int y, unsigned long colour) {
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return (pixel & 0xffffff) == colour;
}

static int IgnoreErrors(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 6) {
    fprintf(stderr, "usage: first_paint TITLE PROBE-X PROBE-Y RRGGBB PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const char* title = argv[1];
  const int probeX = atoi(argv[2]), probeY = atoi(argv[3]);
  const unsigned long colour = strtoul(argv[4], NULL, 16);
  Display* display = XOpenDisplay(NULL);
  if (!display) return 1;
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = Now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[5], argv + 5);
    _exit(127);
  }
  Window window = 0;
  double mapped = 0;
  while (!window && Now() - start < 20000) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && HasTitle(display, event.xmap.window, title)) {
      window = event.xmap.window;
      mapped = Now() - start;
    }
  }
  if (!window) {
    kill(child, SIGTERM);
    fprintf(stderr, "first_paint: no window titled \"%s\"\n", title);
    return 1;
  }
  double painted = -1;
  while (Now() - start < 20000) {
    if (Painted(display, window, probeX, probeY, colour)) {
      painted = Now() - start;
      break;
    }
    usleep(500);
  }
  printf("%.1f %.1f %d\n", mapped, painted, (int)child);
  XCloseDisplay(display);
  return painted < 0;
}
