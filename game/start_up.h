#pragma once

#include "game/roles.h"

namespace game {

// The form's Load, and the two buttons that end the game.
class StartUp {
public:
    StartUp(form::Frmdelvano& form, const Roles& roles)
        : m_form(form)
        , m_roles(roles)
    {
    }

    // Puts every digit label on its balloon, then fills the right, middle and left lanes.
    void load();
    // Click of the exit button ("خروج"): ends the program at once.
    void exit_clicked() { m_form.end(); }
    // Click of the back button ("رجوع"): unloads the only form, which ends the program.
    void back_clicked() { m_form.unload(); }

private:
    form::Frmdelvano& m_form;
    const Roles& m_roles;
};

}
