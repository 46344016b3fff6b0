#pragma once

// Opens lesson window FrmPro1..FrmPro5 for index 0..4 (the main window's buttons and lesson
// menu items), closing the main window.
void OpenLesson(int index);
