#########################################################################
#  Commands.pm of the NBL demo installation
#
#  A small stand-in for the console command table of OpenKore, written
#  for trying NBL. It has the shape of today's table (initHandlers with
#  one register( list) so that NBL can add its command hook to it, and
#  Commands::run, which a stand-in bot calls with a typed command line,
#  for example Commands::run("reload all").
#
#  The handlers do no real work: each one prints what it would do.
#########################################################################

package Commands;

use strict;
use warnings;

our %handlers;
our %descriptions;
our @order;
our $quit = 0;

# Stand-in for the translation function of the bot: it returns the text
# unchanged, which is what the bot does for English.
sub T {
	my ($text) = @_;
	return $text;
}

# register(ENTRY, ...): each entry is [NAME, DESCRIPTION, HANDLER], where
# DESCRIPTION is a text or a list whose first element is the text and whose
# other elements are [ARGUMENTS, TEXT] pairs.
sub register {
	foreach my $entry (@_) {
		my ($name, $description, $handler) = @{$entry};
		my $text = ref($description) eq 'ARRAY' ? $description->[0] : $description;
		push @order, $name unless exists $handlers{$name};
		$handlers{$name} = $handler;
		$descriptions{$name} = $text;
	}
	return scalar @_;
}

sub message {
	my ($text) = @_;
	local $| = 1;
	print "$text\n";
	return;
}

# The command table. NBL adds its command hook as the first entry of the
# register( list while it starts the bot, and takes it out again afterwards.
sub initHandlers {
	register(
		['a', [
			T("Attack a monster."),
			["<monster #>", T("attack the given monster")],
			["no", T("stop attacking")],
			], \&cmdAttack],
		['ai', T("Toggle the AI on or off."), \&cmdAI],
		['aiv', T("Display current AI sequences."), \&cmdAIv],
		['c', T("Chat in the public chat."), \&cmdChat],
		['conf', [
			T("Change a configuration key."),
			["<key>", T("show the value of the key")],
			["<key> <value>", T("set the key to the value")],
			], \&cmdConf],
		['e', T("Show an emotion."), \&cmdEmotion],
		['eq', T("Equip an item."), \&cmdEquip],
		['exp', T("Show experience statistics."), \&cmdExp],
		['g', T("Chat in the guild chat."), \&cmdGuildChat],
		['help', T("Help on console commands."), \&cmdHelp],
		['i', T("Display the inventory."), \&cmdInventory],
		['is', T("Use an item on yourself."), \&cmdUseItemOnSelf],
		['lock', T("Change the lock map."), \&cmdLockMap],
		['move', [
			T("Move your character."),
			["<x> <y> [<map>]", T("walk to the coordinates")],
			["<map>", T("walk to the map")],
			["stop", T("stop walking")],
			], \&cmdMove],
		['p', T("Chat in the party chat."), \&cmdPartyChat],
		['pl', T("List the players on screen."), \&cmdPlayerList],
		['pm', T("Send a private message."), \&cmdPrivateMessage],
		['quit', T("Exit this program."), \&cmdQuit],
		['reload', [
			T("Reload configuration files."),
			["all", T("reload all control and table files")],
			["<names>", T("reload the files whose names match")],
			], \&cmdReload],
		['relog', T("Log out, then log in again."), \&cmdRelog],
		['s', T("Display character status."), \&cmdStatus],
		['sit', T("Sit down."), \&cmdSit],
		['sl', T("Use a skill on a location."), \&cmdUseSkill],
		['sm', T("Use a skill on a monster."), \&cmdUseSkill],
		['ss', T("Use a skill on yourself."), \&cmdUseSkill],
		['st', T("Display stats."), \&cmdStats],
		['stand', T("Stand up."), \&cmdStand],
		['storage', [
			T("Handle items in the Kafra storage."),
			["", T("list the items in storage")],
			["add <item #> [<amount>]", T("put an item into storage")],
			["get <storage item #> [<amount>]", T("take an item out of storage")],
			["close", T("close the storage")],
			], \&cmdStorage],
		['tele', T("Teleport to a random spot."), \&cmdTeleport],
		['version', T("Display the version of this program."), \&cmdVersion],
		['who', T("Display the number of people on the server."), \&cmdWho],
	);
	return;
}

# run(INPUT): runs one command line, or several separated by ";;".
# Returns 1 when every command was known, 0 otherwise.
sub run {
	my ($input) = @_;
	initHandlers() unless %handlers;
	my $known = 1;
	foreach my $command (split /\s*;;\s*/, defined $input ? $input : '') {
		$command =~ s/^\s+|\s+$//g;
		next if $command eq '';
		my ($switch, $args) = split /\s+/, $command, 2;
		$args = '' unless defined $args;
		my $handler = $handlers{$switch};
		if ($handler) {
			$handler->($switch, $args);
		} else {
			message("Unknown command '$switch'. Type 'help' for a list of commands.");
			$known = 0;
		}
	}
	return $known;
}

##### Handlers: each prints what the real bot would do #####

sub cmdAttack {
	my (undef, $args) = @_;
	message($args eq 'no' ? "Stopped attacking." : "Attacking monster $args.");
}

sub cmdAI {
	my (undef, $args) = @_;
	message("AI set to " . ($args eq '' ? 'auto' : $args) . ".");
}

sub cmdAIv {
	message("ai_seq = route attack");
}

sub cmdChat {
	my (undef, $args) = @_;
	message("Demo Knight : $args");
}

sub cmdConf {
	my (undef, $args) = @_;
	no warnings 'uninitialized';
	my ($force, $key, $value) = $args =~ /^(-f\s+)?(\S+)\s*(.*)$/;
	if ($key eq '') {
		message("Usage: conf [-f] <variable> [<value>|none]");
		return;
	}
	# Like the bot: config.txt as read, one key changed, the file written again.
	require ConfigFile;
	my $control = defined $Commands::controlFolder ? $Commands::controlFolder : 'control';
	my $file = "$control/config.txt";
	my $config = eval { ConfigFile::read($file) };
	if (!$config) {
		message("Cannot read $file: $@");
	} elsif (!exists $config->{$key} && !$force) {
		message("Config variable $key doesn't exist");
	} elsif ($value eq '') {
		message($key =~ /password/i ? "Config '$key' is not displayed"
			: defined $config->{$key} ? "Config '$key' is $config->{$key}" : "Config '$key' is not set");
	} else {
		undef $value if $value eq 'none';
		my $old = $config->{$key};
		$config->{$key} = $value;
		if (eval { ConfigFile::write($file, $config); 1 }) {
			message($key =~ /password/i ? "Config '$key' set to $value (was *not-displayed*)"
				: "Config '$key' set to $value (was $old)");
		} else {
			message("Cannot write $file: $@");
		}
	}
}

sub cmdEmotion {
	my (undef, $args) = @_;
	message("Showing emotion $args.");
}

sub cmdEquip {
	my (undef, $args) = @_;
	message("Equipping item $args.");
}

sub cmdExp {
	message("Base exp gained: 0, job exp gained: 0.");
}

sub cmdGuildChat {
	my (undef, $args) = @_;
	message("[Guild] Demo Knight : $args");
}

sub cmdHelp {
	foreach my $name (@order) {
		message(sprintf("%-10s %s", $name, $descriptions{$name}));
	}
}

sub cmdInventory {
	message("-----------Inventory-----------");
	message("0    Red Potion x 20");
	message("1    Fly Wing x 12");
	message("-------------------------------");
}

sub cmdUseItemOnSelf {
	my (undef, $args) = @_;
	message("Using item $args.");
}

sub cmdLockMap {
	my (undef, $args) = @_;
	message("Lock map set to $args.");
}

sub cmdMove {
	my (undef, $args) = @_;
	message($args eq 'stop' ? "Stopped walking." : "Calculating route to $args.");
}

sub cmdPartyChat {
	my (undef, $args) = @_;
	message("[Party] Demo Knight : $args");
}

sub cmdPlayerList {
	message("No players on screen.");
}

sub cmdPrivateMessage {
	my (undef, $args) = @_;
	message("(To) $args");
}

sub cmdQuit {
	$quit = 1;
	message("Exiting...");
}

sub cmdReload {
	my (undef, $args) = @_;
	my $control = defined $Commands::controlFolder ? $Commands::controlFolder : 'control';
	my @files = ("$control/config.txt", "$control/items_control.txt",
		"$control/macros.txt", 'tables/servers.txt');
	if ($args ne '' && $args ne 'all') {
		my @names = split /\s+/, $args;
		@files = grep {
			my $file = $_;
			grep { index($file, $_) >= 0 } @names;
		} @files;
	}
	foreach my $file (@files) {
		message("Loading $file...") if -f $file;
	}
	message("All files were loaded");
}

sub cmdRelog {
	message("Relogging in 5 seconds...");
}

sub cmdStatus {
	message("HP: 420/420  SP: 96/96  Base: 42  Job: 30");
}

sub cmdSit {
	message("Sitting.");
}

sub cmdUseSkill {
	my ($switch, $args) = @_;
	message("Skill command '$switch' with '$args'.");
}

sub cmdStats {
	message("Str: 50  Agi: 30  Vit: 40  Int: 20  Dex: 30  Luk: 1");
}

sub cmdStand {
	message("Standing.");
}

sub cmdStorage {
	my (undef, $args) = @_;
	message($args eq '' ? "Storage is closed." : "Storage command '$args'.");
}

sub cmdTeleport {
	message("Teleporting to a random spot.");
}

sub cmdVersion {
	message("NBL demo command table 1.0");
}

sub cmdWho {
	message("There are 1 users online.");
}

1;
