/* A weston module for the Wayland window tests: the headless backend has
 * no seat at all (and SDL 2.26's Wayland driver ends with a segmentation
 * fault on a compositor without one), so this one adds a seat with a
 * keyboard and a pointer and drives it from commands, one a line, read
 * from the FIFO named by ORSEL_TEST_SEAT; it answers each on weston's
 * standard output, so a test knows the compositor has sent the events
 * before it looks for them:
 *
 *   press CODE | release CODE              a Linux key code (input-event-codes.h);
 *                                          a test taps a key with the two, apart
 *   click X Y                              left button at a point of the output
 *   window                                 "window TITLE X Y W H" of the surface
 *                                          with the keyboard focus, or "window none"
 *   close                                  asks that window to close, as a title
 *                                          bar's button would
 *   pixels X Y W H                         "pixels HASH" of what the output shows
 *                                          there (weston run with --use-pixman)
 *   pixel X Y                              "pixel RRGGBB" of one point
 *
 * It says "seat ready" once the seat exists. The functions that feed input
 * are those weston's own backends call; libweston exports them, but only
 * its private backend.h declares them. */
#include <fcntl.h>
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <wayland-server-core.h>
#include <weston.h>

void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec, const char *seat_name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
int weston_seat_init_pointer(struct weston_seat *seat);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key, enum wl_keyboard_key_state state,
                enum weston_key_state_update update_state);
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time, double x, double y);
void notify_button(struct weston_seat *seat, const struct timespec *time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat *seat);

static struct weston_seat seat;
static int fifo = -1;
static char pending[4096];
static size_t held = 0;

static void answer(const char *text) {
  printf("%s\n", text);
  fflush(stdout);
}

static void key(uint32_t code, enum wl_keyboard_key_state state) {
  struct timespec now;
  weston_compositor_get_time(&now);
  notify_key(&seat, &now, code, state, STATE_UPDATE_AUTOMATIC);
}

static void click(double x, double y) {
  struct timespec now;
  weston_compositor_get_time(&now);
  notify_motion_absolute(&seat, &now, x, y);
  notify_pointer_frame(&seat);
  notify_button(&seat, &now, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
  notify_pointer_frame(&seat);
  weston_compositor_get_time(&now);
  notify_button(&seat, &now, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
  notify_pointer_frame(&seat);
}

static struct weston_surface *focus(void) {
  struct weston_keyboard *k = weston_seat_get_keyboard(&seat);
  return k ? k->focus : NULL;
}

static void window(void) {
  struct weston_surface *s = focus();
  struct weston_desktop_surface *d = s ? weston_surface_get_desktop_surface(s) : NULL;
  if (!d || wl_list_empty(&s->views)) {
    answer("window none");
    return;
  }
  struct weston_view *v = wl_container_of(s->views.next, v, surface_link);
  const char *title = weston_desktop_surface_get_title(d);
  char line[512];
  snprintf(line, sizeof line, "window %s %d %d %d %d", title ? title : "", (int)v->geometry.x, (int)v->geometry.y,
           s->width, s->height);
  answer(line);
}

static struct weston_compositor *compositor;

/* Reads the output's last frame at x, y, w x h; 0 when it cannot. */
static int read_output(int x, int y, int w, int h, uint32_t *into) {
  if (wl_list_empty(&compositor->output_list) || !compositor->renderer->read_pixels) return 0;
  struct weston_output *o = wl_container_of(compositor->output_list.next, o, link);
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > o->width || y + h > o->height) return 0;
  return compositor->renderer->read_pixels(o, PIXMAN_a8r8g8b8, into, (uint32_t)x, (uint32_t)y, (uint32_t)w,
                                           (uint32_t)h) == 0;
}

static void pixels(int x, int y, int w, int h) {
  uint32_t *px = calloc((size_t)(w > 0 ? w : 1) * (size_t)(h > 0 ? h : 1), sizeof *px);
  char line[64] = "pixels none";
  if (px && read_output(x, y, w, h, px)) {
    uint64_t hash = 14695981039346656037ull; /* FNV-1a */
    for (size_t i = 0; i < (size_t)w * (size_t)h; ++i) hash = (hash ^ (px[i] & 0xFFFFFF)) * 1099511628211ull;
    snprintf(line, sizeof line, "pixels %016llx", (unsigned long long)hash);
  }
  free(px);
  answer(line);
}

static void pixel(int x, int y) {
  uint32_t px;
  char line[32] = "pixel none";
  if (read_output(x, y, 1, 1, &px)) snprintf(line, sizeof line, "pixel %06x", px & 0xFFFFFF);
  answer(line);
}

static void run(char *line) {
  int px, py, pw, ph;
  unsigned code;
  double x, y;
  if (sscanf(line, "press %u", &code) == 1) {
    key(code, WL_KEYBOARD_KEY_STATE_PRESSED);
  } else if (sscanf(line, "release %u", &code) == 1) {
    key(code, WL_KEYBOARD_KEY_STATE_RELEASED);
  } else if (sscanf(line, "click %lf %lf", &x, &y) == 2) {
    click(x, y);
  } else if (sscanf(line, "pixels %d %d %d %d", &px, &py, &pw, &ph) == 4) {
    pixels(px, py, pw, ph);
    return;
  } else if (sscanf(line, "pixel %d %d", &px, &py) == 2) {
    pixel(px, py);
    return;
  } else if (strcmp(line, "window") == 0) {
    window();
    return;
  } else if (strcmp(line, "close") == 0) {
    struct weston_surface *s = focus();
    struct weston_desktop_surface *d = s ? weston_surface_get_desktop_surface(s) : NULL;
    if (d) weston_desktop_surface_close(d);
  } else {
    answer("unknown command");
    return;
  }
  answer("done");
}

static int on_fifo(int fd, uint32_t mask, void *data) {
  (void)mask;
  (void)data;
  ssize_t n = read(fd, pending + held, sizeof pending - 1 - held);
  if (n <= 0) return 0;
  held += (size_t)n;
  pending[held] = '\0';
  char *start = pending, *end;
  while ((end = strchr(start, '\n')) != NULL) {
    *end = '\0';
    run(start);
    start = end + 1;
  }
  held = strlen(start);
  memmove(pending, start, held);
  return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *c, int *argc, char *argv[]) {
  (void)argc;
  (void)argv;
  compositor = c;
  const char *path = getenv("ORSEL_TEST_SEAT");
  if (!path) {
    weston_log("test seat: ORSEL_TEST_SEAT names no FIFO\n");
    return -1;
  }
  /* Read and write: the FIFO never reads as ended between two writers. */
  fifo = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fifo < 0) {
    weston_log("test seat: cannot open %s\n", path);
    return -1;
  }
  weston_seat_init(&seat, compositor, "test-seat");
  if (weston_seat_init_pointer(&seat) < 0 || weston_seat_init_keyboard(&seat, NULL) < 0) return -1;
  wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fifo, WL_EVENT_READABLE, on_fifo, NULL);
  answer("seat ready");
  return 0;
}
