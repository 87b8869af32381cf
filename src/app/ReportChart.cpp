// The report's chart: one row per session along its play time, with a mark
// for each forced full-screen ad (red) and each rewarded video granted (green).
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include <fmt/format.h>

#include "app/Report.h"

namespace stylora::app {

// Everything is drawn on an in-memory surface and written to png in one go at the end; false comes
// back, with error filled, when that write fails. Sessions past the first 60 get no row. With no
// sessions the picture still has room for one row: 60 + 28 + 50 = 138 pixels high.
bool WriteAdChart(const ReportFigures& f, const ReportInput& in, const std::filesystem::path& png, std::string& error) {
    constexpr int kWidth = 1200, kLeft = 150, kRight = 30, kTop = 60, kRow = 28, kMaxRows = 60;
    const int rows = std::min<int>(kMaxRows, static_cast<int>(f.sessions.size()));
    const int height = kTop + std::max(rows, 1) * kRow + 50;
    // Starting at a minute keeps the divisions by longest away from zero and stops a very short
    // session from being stretched over the full width. Only the drawn rows count.
    double longest = 60;
    for (int r = 0; r < rows; ++r) longest = std::max(longest, f.sessions[r].seconds);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 16);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
    cairo_move_to(cr, 20, 30);
    cairo_show_text(cr, "Full-screen ads (red) and rewarded videos granted (green) over play time");
    const double span = kWidth - kLeft - kRight;
    // With longest at 600 and a span of 1020 pixels, 300 seconds lands at 150 + 510 = 660.
    auto x = [&](double seconds) { return kLeft + span * seconds / longest; };
    // Minute lines.
    cairo_set_font_size(cr, 12);
    // The step keeps the labels apart: 1500 seconds is 25 minutes, 25 / 10 is cut to 2, so a line
    // comes every 2 minutes. The floor of 1 keeps the loop moving when the quotient is cut to 0.
    for (int m = 0; m * 60 <= longest; m += std::max(1, static_cast<int>(longest / 60 / 10))) {
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.9);
        cairo_rectangle(cr, x(m * 60.0), kTop - 6, 1, rows * kRow + 6);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.35, 0.35, 0.4);
        cairo_move_to(cr, x(m * 60.0) - 8, kTop + rows * kRow + 20);
        cairo_show_text(cr, fmt::format("{} min", m).c_str());
    }
    for (int r = 0; r < rows; ++r) {
        const SessionFigures& s = f.sessions[r];
        const double y = kTop + r * kRow + kRow / 2.0;
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
        cairo_move_to(cr, 10, y + 5);
        cairo_show_text(cr, fmt::format("{} #{}", s.install.substr(0, 8), s.ordinal).c_str());
        cairo_set_source_rgb(cr, 0.8, 0.8, 0.85);
        cairo_rectangle(cr, kLeft, y - 2, span * s.seconds / longest, 4);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.85, 0.15, 0.2);
        for (double at : s.forcedAdsAt) {
            cairo_rectangle(cr, x(at) - 2, y - 10, 4, 20);
            cairo_fill(cr);
        }
    }
    // Rewarded grants, from the events themselves.
    cairo_set_source_rgb(cr, 0.1, 0.6, 0.3);
    // A second pass over the rows, so the green dots lie on top of the bars and red marks.
    for (int r = 0; r < rows; ++r) {
        const SessionFigures& s = f.sessions[r];
        const double y = kTop + r * kRow + kRow / 2.0;
        for (const ReportEvent& e : in.events) {
            if (e.install != s.install || e.session != s.session || e.name != "video_reward") continue;
            // params is const here, and operator[] on a const object needs the key to exist, so
            // contains must come first.
            if (!e.params.contains("action") || e.params["action"] != 3) continue;
            // An event 90,000,000 micros after the session's start is drawn at 90 seconds. 6.2832
            // radians is a full circle.
            cairo_arc(cr, x(static_cast<double>(e.micros - s.startMicros) / 1e6), y, 5, 0, 6.2832);
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    // The context is gone by now, but the surface holds its own reference until the destroy below.
    // A surface that could not be created also reports its error through this status.
    const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
    cairo_surface_destroy(surface);
    // The chart is the command's last use of text: its font caches go too.
    cairo_debug_reset_static_data();
    // Cairo's cached fonts hold fontconfig objects, so cairo has to let go of them before
    // fontconfig shuts down.
    FcFini();
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + png.string() + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace stylora::app
