#pragma once

// The pages and the mailbox that the game sends the player to. A link that the system cannot open is let go.
namespace Zel::UI::Links {

void OpenStorePage();
void OpenSupportMail();
void OpenPrivacyPolicy();

} // namespace Zel::UI::Links
