// Stacking order of everything on the stage, bottom to top, in one place.
#pragma once

namespace zyv::z {

enum : int
{
    Backdrop = -100,   // the stage's own background
    Photo = 0,         // containerPhoto
    PhotoMask = 5,     // photo_mask
    Grid = 8,          // pageGrid
    ScaleBar = 10,     // sq, memori0m, memori10m
    Screens = 20,      // the pages; opaque ones cover everything below
    Cover = 21,        // the cover stays in front of the other pages
    Walls = 30,        // container2
    Corners = 31,      // container1
    Icons = 32,        // container3
    DrawSurface = 35,  // pageDraw, above the walls so every tap reaches it
    Notes = 45,        // copyRight, keisai
    RulerHandles = 46, // LBall, RBall, over the footer that stays under them
    TabBar = 50,       // pageTab
    TopButton = 60,    // returnTopBtn
    Windows = 70,      // confirmation and message windows
    UpdateWindow = 75, // updateAlertWindow
    SaveNotices = 80,  // saveAlertWindow, saveFinishWindow
    QuitWindow = 85,   // quitWindow, over any other window and the saved notice's second
    Parked = -200,     // export-only panels, never shown
};

} // namespace zyv::z
