#pragma once

#include "form/frmdelvano.h"

namespace game {

// The form's Load, and the two buttons that end the game.
class StartUp {
public:
    explicit StartUp(form::Frmdelvano& form)
        : m_form(form)
    {
    }

    // Puts every digit label on its balloon, then fills the right, middle and left lanes.
    void load();
    // Command10 ("خروج"): ends the program at once.
    void exit_clicked() { m_form.end(); }
    // Command3 ("رجوع"): unloads the only form, which ends the program.
    void back_clicked() { m_form.unload(); }

private:
    form::Frmdelvano& m_form;
};

}
