#pragma once

#include "platform/controls/command_button.h"
#include "platform/controls/control_array.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/controls/shape.h"
#include "platform/controls/timer.h"
#include "platform/form.h"

namespace form {

// The game form and its 137 controls, created with their design values; the game's procedures
// reach them through these members. Controls keep their design names.
class Frmdelvano final : public platform::Form {
public:
    Frmdelvano(platform::Clock& clock, platform::TextMeasurer& measurer);

    // Buttons: the aiming column, the exit and back buttons, and the hidden procedure buttons.
    platform::ControlArray<platform::CommandButton> Command1 { "Command1" };
    platform::CommandButton Command2;
    platform::CommandButton Command3;
    platform::CommandButton Command4;
    platform::CommandButton Command5;
    platform::CommandButton Command6;
    platform::CommandButton Command7;
    platform::CommandButton Command8;
    platform::CommandButton Command9;
    platform::CommandButton Command10;

    platform::Timer Timer1;
    platform::Timer Timer2;
    platform::Timer Timer3;
    platform::Timer Timer4;

    // Hidden holders of the game's numbers and colours, the question text, the digits.
    platform::Label Label1;
    platform::Label Label2;
    platform::Label Label3;
    platform::Label Label4;
    platform::ControlArray<platform::Label> Label5 { "Label5" };
    platform::ControlArray<platform::Label> Label6 { "Label6" };
    platform::Label Label7;
    platform::Label Label8;

    platform::ControlArray<platform::Image> Image1 { "Image1" };
    platform::ControlArray<platform::Image> Image2 { "Image2" };
    platform::ControlArray<platform::Image> Image3 { "Image3" };
    platform::Image Image4;
    platform::ControlArray<platform::Image> Image5 { "Image5" };
    platform::ControlArray<platform::Image> Image6 { "Image6" };
    platform::Image Image7;
    platform::ControlArray<platform::Image> Image8 { "Image8" };
    platform::ControlArray<platform::Image> Image9 { "Image9" };

    platform::Shape Shape1;
    platform::Line Line1;
    platform::Line Line2;
    platform::Line Line3;

private:
    void add_arrays();
    void stack();
    void add_finger_zones();
};

}
