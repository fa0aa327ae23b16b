/* SPDX-FileCopyrightText: 2026 The Sorvane developers */
/* SPDX-License-Identifier: GPL-3.0-or-later */

/* A program that maps a window and never draws on it: the server's fill of its background is
 * all it ever shows. The probe must not take that for a painted frame. */

#include <stdint.h>
#include <stdlib.h>
#include <xcb/xcb.h>

int main(void) {
    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        return EXIT_FAILURE;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t background = screen->white_pixel;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      &background);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(connection)) != NULL) {
        free(event);
    }
    return EXIT_SUCCESS;
}
