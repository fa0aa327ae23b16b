/* SPDX-FileCopyrightText: 2026 The Sorvane developers */
/* SPDX-License-Identifier: GPL-3.0-or-later */

/* The least any X11 program can do to put up a window of Sorvane's size: one connection, one
 * window, one fill on the first Expose. Nothing is loaded beyond libxcb: no toolkit, no fonts.
 *
 * The fill is three bands of colour rather than one, because the probe takes a uniform window
 * for one that is not painted yet. _NET_WM_PID is set as every toolkit sets it, so that the probe
 * finds the window the same way as the others. */

#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <xcb/xcb.h>

enum { windowWidth = 476, windowHeight = 487, bands = 3 };

static const uint32_t bandColours[bands] = {0xF0F0F0, 0x000000, 0x808080};

static xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t atom = reply != NULL ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

static void paint(xcb_connection_t* connection, xcb_window_t window, xcb_gcontext_t gc) {
    for (int band = 0; band < bands; ++band) {
        xcb_change_gc(connection, gc, XCB_GC_FOREGROUND, &bandColours[band]);
        const xcb_rectangle_t rectangle = {
            .x = 0,
            .y = (int16_t)(band * windowHeight / bands),
            .width = windowWidth,
            .height = (uint16_t)(windowHeight / bands + 1),
        };
        xcb_poly_fill_rectangle(connection, window, gc, 1, &rectangle);
    }
    xcb_flush(connection);
}

int main(void) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(NULL, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        return EXIT_FAILURE;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screenNumber > 0 && screens.rem > 1; --screenNumber) {
        xcb_screen_next(&screens);
    }
    const xcb_screen_t* screen = screens.data;

    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t attributes[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, windowWidth,
                      windowHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, attributes);

    static const char title[] = "floor-xcb";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof title - 1, title);
    const uint32_t pid = (uint32_t)getpid();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        internAtom(connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);

    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, window, 0, NULL);
    xcb_map_window(connection, window);
    xcb_flush(connection);

    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(connection)) != NULL) {
        if ((event->response_type & 0x7F) == XCB_EXPOSE &&
            ((xcb_expose_event_t*)event)->count == 0) {
            paint(connection, window, gc);
        }
        free(event);
    }
    xcb_disconnect(connection);
    return EXIT_SUCCESS;
}
