import Vandelix.Setup

// The WiFi wizard of the pupils' editions, over whatever is on the screen.
SetupWizard {}
