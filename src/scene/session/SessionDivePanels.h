#pragma once

namespace delvari {

struct SessionScene;

/// The dive's part of the interface: the oxygen bar, the low-oxygen notice, the banking ring, the distance
/// to the checkpoint, moving the base, and the revive and failed-dive panels.
void BuildDivePanels(SessionScene& scene);
/// The revive offer and the failed-dive panel.
void BuildOutOfOxygenPanels(SessionScene& scene);
void WireDivePanels(SessionScene& scene);
/// The small indicator shown while an autosave runs.
void BuildAutosaveIndicator(SessionScene& scene);
/// The card shown while the settings' save button saves; built after the settings, to lie over them.
void BuildManualSaveIndicator(SessionScene& scene);

} // namespace delvari
