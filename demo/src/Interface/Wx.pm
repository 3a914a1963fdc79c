#########################################################################
#  Interface/Wx.pm of the NBL demo installation
#
#  A small stand-in for the windowed interface of OpenKore, written for
#  trying NBL. It is never run here (the demo has no bot); it has the two
#  places that NBL hooks into while it starts the windowed bot:
#  - the end of createMenuBar, after the Help menu, where NBL adds its
#    own menu;
#  - the line of createInfoPanel that lays out the info panel, in front
#    of which NBL adds a tiny "RAll" button that reloads all files.
#########################################################################

package Interface::Wx;

use strict;
use warnings;

use Wx ':everything';
use Wx::Event qw(EVT_MENU EVT_BUTTON EVT_CLOSE EVT_TIMER);
use base qw(Wx::App);

use Translation qw(T);

our $VERSION = '1.0';

sub OnInit {
	my ($self) = @_;
	$self->createInterface();
	return 1;
}

sub createInterface {
	my ($self) = @_;

	my $frame = $self->{frame} = new Wx::Frame(undef, wxID_ANY, 'OpenKore');
	$self->SetTopWindow($frame);

	my $vsizer = $self->{vsizer} = new Wx::BoxSizer(wxVERTICAL);
	$self->createMenuBar();
	$self->createInfoPanel();
	$vsizer->Add($self->{infoPanel}, 0, wxGROW);

	my $console = $self->{console} = new Wx::TextCtrl($frame, wxID_ANY, '',
		wxDefaultPosition, [600, 300], wxTE_MULTILINE | wxTE_READONLY);
	$vsizer->Add($console, 1, wxGROW);

	$frame->SetSizerAndFit($vsizer);
	EVT_CLOSE($frame, sub { $self->onClose(); });
	$frame->Show(1);

	# The bot gives its window a title of its own a moment after start.
	my $timer = $self->{titleTimer} = new Wx::Timer($frame);
	EVT_TIMER($frame, $timer, sub { $frame->SetTitle('Not connected - OpenKore'); });
	$timer->Start(500, 1);
	return;
}

# addMenu(MENU, LABEL, CALLBACK, HELP): appends an item and binds its callback.
sub addMenu {
	my ($self, $menu, $label, $callback, $help) = @_;
	my $id = ++$self->{lastMenuID};
	$menu->Append($id, $label, defined $help ? $help : '');
	EVT_MENU($self->{frame}, $id, $callback);
	return $id;
}

sub createMenuBar {
	my $self = shift;
	my $menu = $self->{menuBar} = new Wx::MenuBar();
	$self->{lastMenuID} = 1000;

	# Program menu
	my $programMenu = new Wx::Menu();
	$self->addMenu($programMenu, T('&Pause Bot'), sub { $self->runCommand('ai manual'); });
	$self->addMenu($programMenu, T('&Resume Bot'), sub { $self->runCommand('ai auto'); });
	$programMenu->AppendSeparator();
	$self->addMenu($programMenu, T('E&xit'), sub { $self->onClose(); });
	$menu->Append($programMenu, T('P&rogram'));

	# Info menu
	my $infoMenu = new Wx::Menu();
	$self->addMenu($infoMenu, T('&Status'), sub { $self->runCommand('s'); });
	$self->addMenu($infoMenu, T('S&tats'), sub { $self->runCommand('st'); });
	$self->addMenu($infoMenu, T('&Inventory'), sub { $self->runCommand('i'); });
	$self->addMenu($infoMenu, T('&Experience Report'), sub { $self->runCommand('exp'); });
	$menu->Append($infoMenu, T('I&nfo'));

	# Settings menu
	my $settingsMenu = new Wx::Menu();
	$self->addMenu($settingsMenu, T('&Reload All Files'), sub { $self->runCommand('reload all'); });
	$menu->Append($settingsMenu, T('&Settings'));

	# Help menu
	my $helpMenu = new Wx::Menu();
	$self->addMenu($helpMenu, T('&Console Commands'), sub { $self->runCommand('help'); });
	$self->addMenu($helpMenu, T('&About'), sub {
		Wx::MessageBox(T('A stand-in window of the NBL demo.'), T('About'), wxOK, $self->{frame});
	});
	$menu->Append($helpMenu, T('&Help'));

	$self->{frame}->SetMenuBar($menu);
}

sub createInfoPanel {
	my $self = shift;
	my $frame = $self->{frame};
	my $infoPanel = $self->{infoPanel} = new Wx::Panel($frame, wxID_ANY);
	my $hsizer = new Wx::BoxSizer(wxHORIZONTAL);
	my $label;

	$label = new Wx::StaticText($infoPanel, wxID_ANY, T('HP: '));
	$hsizer->Add($label, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 3);
	$self->{hpGauge} = new Wx::Gauge($infoPanel, wxID_ANY, 100, wxDefaultPosition, [80, 14]);
	$hsizer->Add($self->{hpGauge}, 1, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);

	$label = new Wx::StaticText($infoPanel, wxID_ANY, T('SP: '));
	$hsizer->Add($label, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 3);
	$self->{spGauge} = new Wx::Gauge($infoPanel, wxID_ANY, 100, wxDefaultPosition, [80, 14]);
	$hsizer->Add($self->{spGauge}, 1, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);

	$label = new Wx::StaticText($infoPanel, wxID_ANY, T('Exp: '));
	$hsizer->Add($label, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 3);
	$self->{expGauge} = new Wx::Gauge($infoPanel, wxID_ANY, 100, wxDefaultPosition, [80, 14]);
	$hsizer->Add($self->{expGauge}, 1, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);

	$infoPanel->SetSizerAndFit($hsizer);
}

sub runCommand {
	my ($self, $command) = @_;
	Commands::run($command);
	return;
}

sub onClose {
	my ($self) = @_;
	$self->{titleTimer}->Stop() if $self->{titleTimer};
	$self->{frame}->Destroy();
	return;
}

1;
